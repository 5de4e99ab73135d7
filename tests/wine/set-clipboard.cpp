// Puts the UTF-8 text read from standard input on the Windows clipboard, as
// a Windows program's copy does, and exits.
//   usage: wine set-clipboard.exe <FILE
// Under Wine, a text offered by an X program reaches Windows programs only
// through Wine's bridge, which gives up on an owner that does not answer
// within half a second, and when it gets round to it: on a busy machine a
// paste may then get nothing, or what an earlier X program offered. A
// Windows writer pastes from Windows programs, and so do the tests.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace {

std::string standardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
    std::string bytes;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, count);
    return bytes;
}

// The clipboard's text, in the one global memory block that SetClipboardData
// takes over.
HGLOBAL unicodeText(const std::string &utf8)
{
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (size > 0 && length == 0)
        return nullptr;
    HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE, (static_cast<size_t>(length) + 1) * sizeof(wchar_t));
    if (!memory)
        return nullptr;
    auto *text = static_cast<wchar_t *>(GlobalLock(memory));
    if (!text) {
        GlobalFree(memory);
        return nullptr;
    }
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text, length);
    text[length] = L'\0';
    GlobalUnlock(memory);
    return memory;
}

// Another program may hold the clipboard open for a moment.
bool openClipboard()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(50);
    }
    return false;
}

} // namespace

int main()
{
    HGLOBAL text = unicodeText(standardInput());
    if (!text) {
        std::fputs("set-clipboard: the input is not UTF-8, or no memory for it\n", stderr);
        return 1;
    }
    if (!openClipboard()) {
        std::fputs("set-clipboard: the clipboard stayed busy\n", stderr);
        GlobalFree(text);
        return 1;
    }
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, text) != nullptr;
    CloseClipboard();
    if (!set) {
        std::fputs("set-clipboard: the clipboard took no text\n", stderr);
        GlobalFree(text);
        return 1;
    }
    return 0;
}
