#pragma once

namespace numora::testing {

// Lets a window closed with Qt::WA_DeleteOnClose be deleted.
void FlushDeletes();

} // namespace numora::testing
