#include "OfferBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUndoCommand>
#include <QUndoStack>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace quorvex::offers {

namespace {

// Typing into a field merges into one step per field and offer.
constexpr int kTypingId = 1;

class SetValuesCommand : public QUndoCommand
{
public:
    SetValuesCommand(OfferBook& book, int row, const QMap<QString, QString>& values,
                     const QString& text, bool typing)
        : QUndoCommand(text), m_book(book), m_row(row), m_after(values), m_typing(typing)
    {
        for (auto it = values.begin(); it != values.end(); ++it) {
            m_before[it.key()] = book.value(row, it.key());
        }
    }

    int id() const override { return m_typing ? kTypingId : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SetValuesCommand*>(other);
        if (next->m_row != m_row || next->m_after.keys() != m_after.keys()) {
            return false;
        }
        m_after = next->m_after;
        return true;
    }
    void undo() override { m_book.applyValues(m_row, m_before); }
    void redo() override { m_book.applyValues(m_row, m_after); }

private:
    OfferBook& m_book;
    int m_row;
    QMap<QString, QString> m_before;
    QMap<QString, QString> m_after;
    bool m_typing;
};

class InsertCommand : public QUndoCommand
{
public:
    InsertCommand(OfferBook& book, int row, const Offer& offer, const QString& text, bool insert)
        : QUndoCommand(text), m_book(book), m_row(row), m_offer(offer), m_insert(insert)
    {}

    void undo() override { m_insert ? m_book.applyRemove(m_row) : insert(); }
    void redo() override { m_insert ? insert() : m_book.applyRemove(m_row); }

private:
    void insert() { m_book.applyInsert(m_row, m_offer); }

    OfferBook& m_book;
    int m_row;
    Offer m_offer;
    bool m_insert;
};

// The system's own words for a failed call, where it set errno: QSaveFile says only "Unknown
// error" for a write that its flush or commit found failed.
QString FailureReason(const QFileDevice& file, int code)
{
    return code != 0 ? qt_error_string(code) : file.errorString();
}

// A save cut short (the program killed, the machine off) leaves its whole or partial copy
// beside the book, named as QSaveFile names it: the book's name, a dot and six letters.
void RemoveAbandonedSaves(const QString& path)
{
    const QFileInfo book(path);
    const QRegularExpression left(u"^"_s + QRegularExpression::escape(book.fileName()) +
                                  u"\\.[A-Za-z]{6}$"_s);
    const QFileInfoList candidates = book.absoluteDir().entryInfoList(
        {book.fileName() + u".??????"_s}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& candidate : candidates) {
        if (left.match(candidate.fileName()).hasMatch() && !candidate.isSymLink()) {
            QFile::remove(candidate.absoluteFilePath());
        }
    }
}

} // namespace

OfferBook::OfferBook(const NumSeparators& seps, QObject* parent)
    : QObject(parent), m_seps(seps), m_undo(new QUndoStack(this))
{
    connect(m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

void OfferBook::setValue(int row, const QString& key, const QString& text)
{
    if (value(row, key) == text) {
        return;
    }
    m_undo->push(new SetValuesCommand(*this, row, {{key, text}}, tr("Typing"), true));
}

void OfferBook::setValues(int row, const QMap<QString, QString>& values, const QString& description)
{
    bool changes = false;
    for (auto it = values.begin(); it != values.end(); ++it) {
        changes = changes || value(row, it.key()) != it.value();
    }
    if (changes) {
        m_undo->push(new SetValuesCommand(*this, row, values, description, false));
    }
}

int OfferBook::addOffer(const Offer& offer, const QString& description)
{
    const int row = count();
    m_undo->push(new InsertCommand(*this, row, offer, description, true));
    return row;
}

void OfferBook::removeOffer(int row)
{
    m_undo->push(new InsertCommand(*this, row, offer(row), tr("Remove Offer"), false));
}

const OfferFigures& OfferBook::figures(int row) const
{
    auto& slot = m_figures.at(static_cast<std::size_t>(row));
    if (!slot) {
        slot = std::make_unique<const OfferFigures>(ComputeFigures(offer(row), m_seps));
    }
    return *slot;
}

bool OfferBook::isModified() const
{
    return !m_undo->isClean();
}

void OfferBook::clear()
{
    m_book = {};
    m_figures.clear();
    m_undo->clear();
    setFilePath({});
    Q_EMIT bookReset();
    Q_EMIT modifiedChanged(false);
}

bool OfferBook::load(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("The file cannot be opened: %1.").arg(file.errorString());
        return false;
    }
    // Read one byte past the limit, so that a huge file is seen without reading it whole.
    const QByteArray bytes = file.read(kMaxBookBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = tr("The file cannot be read: %1.").arg(file.errorString());
        return false;
    }
    BookReading reading = ReadOfferBook(bytes, m_seps);
    if (!reading.book) {
        error = reading.error;
        return false;
    }
    m_book = std::move(*reading.book);
    m_figures.clear();
    m_figures.resize(static_cast<std::size_t>(m_book.offers.size()));
    m_undo->clear();
    setFilePath(QFileInfo(path).absoluteFilePath());
    Q_EMIT bookReset();
    Q_EMIT modifiedChanged(false);
    return true;
}

bool OfferBook::save(const QString& path, QString& error)
{
    return save(path, error, {});
}

bool OfferBook::save(const QString& path, QString& error,
                     const std::function<void(qint64)>& written)
{
    const QByteArray bytes = WriteOfferBook(m_book, m_seps);
    QSaveFile file(path);
    // errno is read right after each call that fails, before anything else can change it.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        error = tr("The file cannot be written: %1.").arg(FailureReason(file, errno));
        return false;
    }
    constexpr qint64 kChunk = qint64{64} * 1024;
    for (qint64 at = 0; at < bytes.size(); at += kChunk) {
        const qint64 size = std::min(kChunk, bytes.size() - at);
        // Flushed chunk by chunk: a full disk is seen at the chunk that does not fit.
        errno = 0;
        if (file.write(bytes.constData() + at, size) != size || !file.flush()) {
            error = tr("The file cannot be written: %1.").arg(FailureReason(file, errno));
            file.cancelWriting();
            return false;
        }
        if (written) {
            written(at + size);
        }
    }
    errno = 0;
    if (!file.commit()) {
        error = tr("The file cannot be written: %1.").arg(FailureReason(file, errno));
        return false;
    }
    RemoveAbandonedSaves(path);
    m_undo->setClean();
    setFilePath(QFileInfo(path).absoluteFilePath());
    return true;
}

void OfferBook::applyValues(int row, const QMap<QString, QString>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        m_book.offers[row].values[it.key()] = it.value();
    }
    m_figures.at(static_cast<std::size_t>(row)).reset();
    Q_EMIT valuesChanged(row);
}

void OfferBook::applyInsert(int row, const Offer& offer)
{
    m_book.offers.insert(row, offer);
    m_figures.insert(m_figures.begin() + row, nullptr);
    Q_EMIT offerInserted(row);
}

void OfferBook::applyRemove(int row)
{
    m_book.offers.removeAt(row);
    m_figures.erase(m_figures.begin() + row);
    Q_EMIT offerRemoved(row);
}

void OfferBook::setFilePath(const QString& path)
{
    if (m_filePath != path) {
        m_filePath = path;
        Q_EMIT filePathChanged(path);
    }
}

} // namespace quorvex::offers
