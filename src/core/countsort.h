#pragma once

#include "core/gamedefinition.h"
#include "core/random.h"

#include <QString>

#include <functional>
#include <span>
#include <utility>

namespace numora {

struct NumberCount {
    qint16 Number = 0;
    qint32 Count = 0;
};

struct TextCount {
    QString Text;
    qint32 Count = 0;
};

// Called by the digit programs' long sorts to move their progress bar.
using SortProgressTick = std::function<void()>;

// Random-pivot quicksort, ascending by Count. Equal counts end in an order set by the random pivots,
// which callers see (no secondary key). The smaller part is sorted first; the larger one is then
// handled by the loop instead of a second recursion, which gives the same order with bounded depth.
template <class Entry>
void FrequencySortRandomPivot(std::span<Entry> entries, int first, int last,
                              const SortProgressTick& tick = {}, RandomGenerator& random = UiRandom()) {
    while (first < last) {
        if (tick)
            tick();
        if (last - first == 1) {
            if (entries[first].Count > entries[last].Count)
                std::swap(entries[first], entries[last]);
            return;
        }
        const int p = random.InRange(first, last);
        std::swap(entries[p], entries[last]);
        const qint32 pivot = entries[last].Count;
        // Scanning on from where the previous pass stopped finds the same i and j as restarting
        // from both ends: everything already passed stays on its side of the pivot.
        int i = first;
        int j = last;
        do {
            while (i < j && entries[i].Count <= pivot)
                ++i;
            while (j > i && entries[j].Count >= pivot)
                --j;
            if (i < j)
                std::swap(entries[i], entries[j]);
        } while (i < j);
        std::swap(entries[i], entries[last]);
        if (i - first < last - i) {
            FrequencySortRandomPivot(entries, first, i - 1, tick, random);
            first = i + 1;
        } else {
            FrequencySortRandomPivot(entries, i + 1, last, tick, random);
            last = i - 1;
        }
    }
}

// Middle-pivot quicksort, ascending by Count. Deterministic: equal counts end in an order fixed by
// the input order (equal entries are still exchanged).
template <class Entry>
void FrequencySortMiddlePivot(std::span<Entry> entries, int first, int last,
                              const SortProgressTick& tick = {}) {
    if (first >= last)
        return;
    int i = first;
    int j = last;
    const qint32 pivot = entries[(first + last) / 2].Count;
    while (i <= j) {
        if (tick)
            tick();
        while (entries[i].Count < pivot) {
            ++i;
            if (i == last)
                break;
        }
        while (pivot < entries[j].Count) {
            --j;
            if (j == first)
                break;
        }
        if (i > j)
            break;
        std::swap(entries[i], entries[j]);
        ++i;
        --j;
    }
    if (first < j)
        FrequencySortMiddlePivot(entries, first, j, tick);
    if (i < last)
        FrequencySortMiddlePivot(entries, i, last, tick);
}

template <class Entry>
void FrequencySort(SortVariant variant, std::span<Entry> entries, int first, int last,
                   const SortProgressTick& tick = {}) {
    if (variant == SortVariant::RandomPivot)
        FrequencySortRandomPivot(entries, first, last, tick);
    else
        FrequencySortMiddlePivot(entries, first, last, tick);
}

} // namespace numora
