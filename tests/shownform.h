#pragma once

#include "tform1.h"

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
