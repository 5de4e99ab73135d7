#pragma once

#include "tform1.h"

#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// The window, shown and active, with the keyboard focus in the text area;
// null if the platform never activated it.
inline std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    form->Memo1->setFocus();
    return form;
}

// The frame's client area, where the stored layout measures from.
inline QRect clientArea(const QGroupBox &groupBox)
{
    return groupBox.contentsRect().marginsRemoved(groupBox.layout()->contentsMargins());
}

// A child of the frame, placed in the frame's client area.
inline QRect inClientArea(const QWidget &widget)
{
    const auto &groupBox = static_cast<const QGroupBox &>(*widget.parentWidget());
    return widget.geometry().translated(-clientArea(groupBox).topLeft());
}
