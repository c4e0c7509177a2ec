#pragma once
// The document of Quorvex Offers: the offers, the file they came from, and every edit as an
// undoable command on one stack, whose clean state is what "modified" means. No widgets.
// Each offer's figures are worked out when first asked for and kept until that offer changes:
// the list, the comparison and the editor all read them, for every cell they paint.

#include "Offer.h"
#include "OfferBookFile.h"
#include "OfferFigures.h"

#include "core/NumText.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

namespace quorvex::offers {

class OfferBook : public QObject
{
    Q_OBJECT

public:
    explicit OfferBook(const NumSeparators& seps, QObject* parent = nullptr);

    int count() const { return static_cast<int>(m_book.offers.size()); }
    const Offer& offer(int row) const { return m_book.offers.at(row); }
    QString value(int row, const QString& key) const { return offer(row).value(key); }
    // Valid until this offer changes or the book is replaced.
    const OfferFigures& figures(int row) const;
    const NumSeparators& separators() const { return m_seps; }

    // Undoable edits. Typing into one field of one offer makes one step, however many keys.
    void setValue(int row, const QString& key, const QString& text);
    void setValues(int row, const QMap<QString, QString>& values, const QString& description);
    int addOffer(const Offer& offer, const QString& description);
    void removeOffer(int row);

    // A top-level object of the file beside the offers (the window's view of the book);
    // setting one is no edit.
    QJsonObject fileObject(const QString& key) const { return m_book.extra.value(key).toObject(); }
    bool hasFileObject(const QString& key) const { return m_book.extra.contains(key); }
    void setFileObject(const QString& key, const QJsonObject& object)
    {
        m_book.extra.insert(key, object);
    }

    QUndoStack* undoStack() const { return m_undo; }
    bool isModified() const;
    const QString& filePath() const { return m_filePath; }

    // An empty book with no file.
    void clear();
    // Replaces the book with the file's; on any error nothing changes and the error says why.
    bool load(const QString& path, QString& error);
    // Writes the book atomically; on any error the file on disk stays as it was and the error
    // gives the system's reason. Copies left beside the book by saves cut short go once it is
    // written.
    bool save(const QString& path, QString& error);
    // The same, reporting each chunk written: a test's way in between the chunks.
    bool save(const QString& path, QString& error, const std::function<void(qint64)>& written);

    // Used by the undo commands.
    void applyValues(int row, const QMap<QString, QString>& values);
    void applyInsert(int row, const Offer& offer);
    void applyRemove(int row);

Q_SIGNALS:
    void valuesChanged(int row);
    void offerInserted(int row);
    void offerRemoved(int row);
    void bookReset();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& path);

private:
    void setFilePath(const QString& path);

    NumSeparators m_seps;
    BookData m_book;
    // One slot per offer, empty until its figures are asked for; on the heap, so that a
    // reference stays good while other offers come and go.
    mutable std::vector<std::unique_ptr<const OfferFigures>> m_figures;
    QString m_filePath;
    QUndoStack* m_undo = nullptr;
};

} // namespace quorvex::offers
