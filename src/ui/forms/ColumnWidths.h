#pragma once
// The widths the user gives the columns of a table, kept across runs: a table that remembers
// its columns is named (one name per table of the program), and the widths the user drags its
// column borders to come back when the table is made again, in this run or the next. The
// application keeps the widths in its settings, with its other options (SetStore); without a
// store (a test without the application) nothing is remembered.
//
// Only columns the user can size are remembered (not a column that stretches or fits its
// contents). A table that fits its columns to what it shows does so first, then calls Restore:
// the user's widths win.

#include <QList>
#include <QObject>
#include <QString>

#include <map>

class QHeaderView;

class ColumnWidths : public QObject {
    Q_OBJECT
public:
    // The widths by the name of their table.
    using Store = std::map<QString, QList<int>>;

    // The application's store of widths; null ends remembering.
    static void SetStore(Store* store);
    static Store* CurrentStore();

    // Remembers the widths of header's columns under name, and gives it those kept.
    static void Remember(QHeaderView* header, const QString& name);
    // Gives header the widths kept for it (a table that sized its columns anew).
    static void Restore(QHeaderView* header);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ColumnWidths(QHeaderView* header, QString name);
    void Apply();
    void Keep();

    QHeaderView* m_header;
    QString m_name;
    // The user drags a column border while a mouse button is down on the header.
    bool m_dragging = false;
};
