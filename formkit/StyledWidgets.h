#pragma once

#include "formkit_global.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>

// A label with a dotted line under its text.
class FORMKIT_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UnderlineLabel(QWidget *parent = nullptr);
};

// The check box of the pages: blue text while checked; makeBold() also frames an unchecked
// indicator.
class FORMKIT_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit StyledCheckBox(QWidget *parent = nullptr);
    void makeBold();
};

// The combo box base: item data is an int in the user role. The wheel never changes the
// selection (it scrolls the page instead).
class FORMKIT_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget *parent = nullptr);

    // Appends an item with the Latin-1 text and no data; returns its index.
    int AddString(char const *text);
    void SetItemData(int index, int data);
    int GetItemData(int index) const;
    int GetCount() const;
    void SetCurSel(int index);
    int GetCurSel() const;
    // The current item's data; 0 without a current item or data.
    int GetCurSelData() const;
    // Makes the first item with this data current; without one, item 0, and returns false.
    bool SetCurSelData(int value);
    // Has no effect.
    void EnableWindow(bool enable);

protected:
    void wheelEvent(QWheelEvent *e) override;
};

// Selects the first item whose data equals `data` and returns its index; without one selects
// `fallback` when it is 0 or more and returns `fallback`.
FORMKIT_EXPORT int ComboBoxSelectByData(StyledComboBox *combo, int data, int fallback);

// The date edit of the pages. Its minimum date stands for "no date" and shows "0000/01/01".
class FORMKIT_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate nullDate READ nullDate WRITE setDate USER true)

public:
    explicit StyledDateEdit(QWidget *parent = nullptr);

    // The date, or a null date while the edit shows its minimum date.
    QDate nullDate() const;

public slots:
    // A date that is not valid (a null date among them) shows the minimum date, "0000/01/01".
    void setDate(const QDate &date);
    void clear() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
};

// The date-and-time edit of the pages.
class FORMKIT_EXPORT StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate nullDate READ nullDate WRITE setDate USER true)

public:
    explicit StyledDateTimeEdit(QWidget *parent = nullptr);

    // Always a null date.
    QDate nullDate() const;

public slots:
    void setDatetime(const QDateTime &dateTime);
    void clear() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
};
