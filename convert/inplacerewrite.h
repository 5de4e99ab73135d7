#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// A file rewritten in place, whole or not at all: the new text goes to a new
// file beside it, which takes the old one's place only once it is whole,
// with the old one's owner, group and mode. Refused, with the file left as
// it is, where the file is read-only (its mode or attribute says it is not
// to be changed), where it has other names (hard links, which would keep the
// old text), and where its owner, group or mode could not be read or kept.
class InPlaceRewrite
{
public:
    explicit InPlaceRewrite(const QString &name);

    // Checks that the file may be rewritten and starts its new text; false
    // with the reason in error() where not.
    bool begin();
    bool write(QByteArrayView bytes);
    // The new file in the old one's place; false where it could not be.
    bool commit();
    // Leaves the old file as it was.
    void cancel();

    QString error() const { return m_error; }

private:
    bool refuses();
    bool keepsOwnerAndMode();

    QString m_name;
    QSaveFile m_file;
    QString m_error;
};
