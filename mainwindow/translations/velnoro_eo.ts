<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo" sourcelanguage="en">
<!-- Qt's own texts that the window can show, and the texts of the window's
     menu and About box. Debian's Qt ships no Esperanto catalogue, so the
     program carries these itself. The form's own texts are written in
     Esperanto in the form and need no translation. -->
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Malfari</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refari</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>El&amp;tondi</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopii</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopii &amp;ligilan adreson</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Alglui</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Elekti ĉion</translation>
    </message>
</context>
<context>
    <name>TextAreaMenu</name>
    <message>
        <source>&amp;Insert letter</source>
        <translation>&amp;Enmeti literon</translation>
    </message>
    <message>
        <source>Co&amp;nvert to letters with hats</source>
        <translation>Ko&amp;nverti al ĉapelitaj literoj</translation>
    </message>
    <message>
        <source>Convert letters with hats &amp;to</source>
        <translation>Konverti ĉapelitajn literojn a&amp;l</translation>
    </message>
    <message>
        <source>&amp;x-system</source>
        <translation>&amp;x-sistemo</translation>
    </message>
    <message>
        <source>caret &amp;after the letter (c^)</source>
        <translation>ĉapelo &amp;post la litero (c^)</translation>
    </message>
    <message>
        <source>La&amp;TeX</source>
        <translation>La&amp;TeX</translation>
    </message>
    <message>
        <source>&amp;HTML</source>
        <translation>&amp;HTML</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Kopii ĉi&amp;on</translation>
    </message>
    <message>
        <source>A&amp;bout Velnoro</source>
        <translation>&amp;Pri Velnoro</translation>
    </message>
</context>
<context>
    <name>TextConversion</name>
    <message>
        <source>Reads the x-system (cx), a caret after or before the letter (c^, ^c), LaTeX (\^c), HTML (&amp;#265;) and UTF-8 that another program broke (Ä‰). Web addresses, e-mail addresses and file names stay as they are, and so do ux after a consonant, as in Linux, and signs as code uses them, as in c^2.</source>
        <translation>Legas la x-sistemon (cx), ĉapelon post aŭ antaŭ la litero (c^, ^c), LaTeX (\^c), HTML (&amp;#265;) kaj UTF-8, kiun alia programo difektis (Ä‰). Retadresoj, retpoŝtadresoj kaj dosiernomoj restas kiaj ili estas, kaj same ux post konsonanto, kiel en Linux, kaj signoj, kiel kodo uzas ilin, kiel en c^2.</translation>
    </message>
    <message>
        <source>Web addresses, e-mail addresses and file names stay as they are, and so does ux after a consonant, as in Linux.</source>
        <translation>Retadresoj, retpoŝtadresoj kaj dosiernomoj restas kiaj ili estas, kaj same ux post konsonanto, kiel en Linux.</translation>
    </message>
</context>
<context>
    <name>BackgroundCommand</name>
    <message>
        <source>%p % (Esc stops)</source>
        <translation>%p % (Esc haltigas)</translation>
    </message>
</context>
<context>
    <name>XTyping</name>
    <message>
        <source>&amp;Type in the x-system</source>
        <translation>Ta&amp;jpi per x-sistemo</translation>
    </message>
    <message>
        <source>Typing in the x-system: cx becomes ĉ.</source>
        <translation>Tajpado per x-sistemo: cx fariĝas ĉ.</translation>
    </message>
</context>
<context>
    <name>DictionaryTools</name>
    <message>
        <source>Put hats back from the &amp;dictionary</source>
        <translation>Ĉapeligi laŭ la &amp;vortaro</translation>
    </message>
    <message>
        <source>Check sp&amp;elling</source>
        <translation>Kontroli liter&amp;umadon</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignori</translation>
    </message>
    <message>
        <source>Words the dictionary does not know, web and e-mail addresses, paths, file names, command-line options and camelCase names stay as they are, and so do the hats you typed. Words with several readings are marked: the menu at such a word offers them.</source>
        <translation>Vortoj, kiujn la vortaro ne konas, retadresoj kaj retpoŝtadresoj, vojoj, dosiernomoj, komandliniaj opcioj kaj nomoj kiel kameloUsklo restas kiaj ili estas, kaj same la ĉapeloj, kiujn vi tajpis. Vortoj kun pluraj legoj estas markitaj: la menuo ĉe tia vorto proponas ilin.</translation>
    </message>
</context>
<context>
    <name>MissingDictionary</name>
    <message>
        <source>“%1” and “%2” need the Esperanto dictionary (eo.aff and eo.dic), which was not found in: %3.</source>
        <translation>“%1” kaj “%2” bezonas la vortaron de Esperanto (eo.aff kaj eo.dic), kiu ne troviĝis en: %3.</translation>
    </message>
    <message>
        <source>“%1” and “%2” need the Esperanto dictionary, which was found in %3 but could not be read.</source>
        <translation>“%1” kaj “%2” bezonas la vortaron de Esperanto, kiu troviĝis en %3, sed ne legeblis.</translation>
    </message>
    <message>
        <source>It comes with Velnoro, in the folder dictionaries beside velnoro.exe: installing Velnoro again brings it back.</source>
        <translation>Ĝi venas kun Velnoro, en la dosierujo dictionaries apud velnoro.exe: se vi denove instalas Velnoron, ĝi revenas.</translation>
    </message>
    <message>
        <source>On Debian it comes with the package myspell-eo.</source>
        <translation>En Debian ĝi venas kun la pako myspell-eo.</translation>
    </message>
    <message>
        <source>Put hats back from the dictionary (no dictionary)</source>
        <translation>Ĉapeligi laŭ la vortaro (mankas vortaro)</translation>
    </message>
    <message>
        <source>Check spelling (no dictionary)</source>
        <translation>Kontroli literumadon (mankas vortaro)</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Velnoro</source>
        <translation>Pri Velnoro</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Libera programo laŭ la permesilo MIT.</translation>
    </message>
    <message>
        <source>Its licence text is in the details below; those of the libraries that come with it are in the folder licenses beside velnoro.exe.</source>
        <translation>Ĝia permesila teksto estas en la detaloj sube; tiuj de la bibliotekoj, kiuj venas kun ĝi, estas en la dosierujo licenses apud velnoro.exe.</translation>
    </message>
    <message>
        <source>Its licence text is in the details below. The libraries it uses come with your system, which keeps their licences: on Debian in /usr/share/doc/&lt;package&gt;/copyright.</source>
        <translation>Ĝia permesila teksto estas en la detaloj sube. La bibliotekoj, kiujn ĝi uzas, venas kun via sistemo, kiu tenas iliajn permesilojn: en Debian en /usr/share/doc/&lt;pako&gt;/copyright.</translation>
    </message>
    <message>
        <source>Without F-keys: %1 (%2) turns cx into ĉ as you type, and “%3” and “%4” use the Esperanto dictionary.</source>
        <translation>Sen F-klavoj: %1 (%2) faras ĉ el cx dum vi tajpas, kaj “%3” kaj “%4” uzas la vortaron de Esperanto.</translation>
    </message>
    <message>
        <source>%1 undoes, %2 redoes.</source>
        <translation>%1 malfaras, %2 refaras.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klavo</translation>
    </message>
    <message>
        <source>Alone</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Kun Shift</translation>
    </message>
    <message>
        <source>The conversion turns cx, gx, hx, jx, sx and ux into letters, and back.</source>
        <translation>La konverto faras el cx, gx, hx, jx, sx kaj ux ĉapelitajn literojn, kaj inverse.</translation>
    </message>
    <message>
        <source>The right mouse button, the Menu key or Shift+F10 opens the menu with the letters and the conversions.</source>
        <translation>La dekstra musbutono, la menuklavo aŭ Shift+F10 malfermas la menuon kun la literoj kaj la konvertoj.</translation>
    </message>
</context>
<context>
    <name>DonationNotice</name>
    <message>
        <source>&amp;Copy the address</source>
        <translation>&amp;Kopii la adreson</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Montri detalojn...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Kaŝi detalojn...</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Bone</translation>
    </message>
</context>
</TS>
