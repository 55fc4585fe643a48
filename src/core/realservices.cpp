#include "core/realservices.h"

#include "core/filenames.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace numora {

namespace {
QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void DialogPrompts::Message(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), appTitle_, text, QMessageBox::Ok, parent);
    box.exec();
}

int DialogPrompts::YesNo(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(ToQt(icon), appTitle_, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
}

std::optional<QString> DialogPrompts::Input(QWidget* parent, const QString& prompt, const QString& initial,
                                            const QString& title) {
    bool ok = false;
    const QString caption = title.isEmpty() ? appTitle_ : title;
    const QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> DialogPrompts::SaveFileName(QWidget* parent, const QString& prompt,
                                                   const QString& suggested, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, prompt, suggested, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString ResolveSoundFile(const QString& file) {
    const QString local = FindFileIgnoringCase(QDir::current(), file);
    if (!local.isEmpty())
        return local;
    const QString builtIn = QStringLiteral(":/numora/") + file.toLower();
    if (QFile::exists(builtIn))
        return builtIn;
    return {};
}

int WaveDurationMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    while (!f.atEnd()) {
        const QByteArray chunk = f.read(8);
        if (chunk.size() < 8)
            return -1;
        QDataStream in(chunk.mid(4));
        in.setByteOrder(QDataStream::LittleEndian);
        quint32 size = 0;
        in >> size;
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(size);
            if (fmt.size() < 12)
                return -1;
            QDataStream fin(fmt.mid(8, 4));
            fin.setByteOrder(QDataStream::LittleEndian);
            fin >> byteRate;
            continue;
        }
        if (id == "data")
            return byteRate == 0 ? -1 : static_cast<int>(qint64(size) * 1000 / byteRate);
        if (!f.seek(f.pos() + size + (size & 1)))
            return -1;
    }
    return -1;
}

void EffectSound::Play(const QString& file, QObject* context, std::function<void()> finished) {
    QPointer<QObject> guard(context);
    auto done = [guard, finished]() {
        if (guard && finished)
            finished();
    };
    const QString path = ResolveSoundFile(file);
    const int duration = path.isEmpty() ? -1 : WaveDurationMs(path);
    // Without an audio device QSoundEffect claims to play and never ends, so do not start it.
    if (duration < 0 || QMediaDevices::audioOutputs().isEmpty()) {
        QTimer::singleShot(0, context, done);
        return;
    }
    auto* effect = new QSoundEffect(context);
    effect->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                        : QUrl::fromLocalFile(path));
    auto fired = std::make_shared<bool>(false);
    auto finish = [effect, fired, done]() {
        if (*fired)
            return;
        *fired = true;
        effect->deleteLater();
        done();
    };
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect, finish]() {
        if (!effect->isPlaying())
            finish();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect, finish]() {
        if (effect->status() == QSoundEffect::Error)
            finish();
    });
    // Some back ends never report the end; never wait longer than the clip plus a margin.
    QTimer::singleShot(duration + 250, effect, finish);
    effect->play();
}

QDate SystemClock::Today() const {
    return QDate::currentDate();
}

void SystemClock::Pause(int ms, QObject* context, std::function<void()> then) {
    QTimer::singleShot(ms, context, std::move(then));
}

bool QtPrinter::Available() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

namespace {
bool Render(QPrinter& printer, const PrintDocument& document, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QObject::tr("The printer could not be started.");
        return false;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = painter.viewport().height();
    bool firstPage = true;
    for (const PrintPage& page : document.Pages) {
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        int y = metrics.ascent();
        for (const PrintLine& line : page) {
            if (y > pageHeight) {
                printer.newPage();
                y = metrics.ascent();
            }
            for (const PrintItem& item : line)
                painter.drawText(item.Column * charWidth, y, item.Text);
            y += lineHeight;
        }
    }
    return painter.end();
}
} // namespace

bool QtPrinter::Print(const PrintDocument& document, QString* error) {
    if (!Available()) {
        if (error)
            *error = QObject::tr("No printer is installed.");
        return false;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(document.Title);
    return Render(printer, document, error);
}

bool QtPrinter::SavePdf(const PrintDocument& document, const QString& path, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(document.Title);
    if (!Render(printer, document, error))
        return false;
    if (!QFileInfo(path).exists()) {
        if (error)
            *error = QObject::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool DesktopBrowser::OpenInBrowser(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

} // namespace numora
