<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs_CZ">
<context>
    <name>SpellRes</name>
    <message>
        <source>&amp;Možnosti</source>
        <translation>&amp;Suggestions:</translation>
    </message>
    <message>
        <source>&amp;Odstranit</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Zaměnit</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Zaměňovat</source>
        <translation>Change All</translation>
    </message>
    <message>
        <source>&amp;Přeskočit</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Př&amp;eskakovat</source>
        <translation>I&amp;gnore All</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zpět poslední</source>
        <translation>Undo last</translation>
    </message>
    <message>
        <source>Začít</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Neznáme slovo</source>
        <translation>Unknown word</translation>
    </message>
    <message>
        <source>Chybné dělení slov</source>
        <translation>Wrong hyphenation</translation>
    </message>
    <message>
        <source>Capitalization error</source>
        <translation>Capitalization error</translation>
    </message>
    <message>
        <source>Possible abbreviation</source>
        <translation>Possible abbreviation</translation>
    </message>
    <message>
        <source>Sentence capitalization error</source>
        <translation>Sentence capitalization error</translation>
    </message>
    <message>
        <source>Repeated word</source>
        <translation>Repeated word</translation>
    </message>
    <message>
        <source>Mezery navíc</source>
        <translation>Extra spaces</translation>
    </message>
    <message>
        <source>Missing space</source>
        <translation>Missing space</translation>
    </message>
    <message>
        <source>Numerals in start of word</source>
        <translation>Numbers at the start of a word</translation>
    </message>
    <message>
        <source>Zpráva</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Chyba číslo %1</source>
        <translation>Error number %1</translation>
    </message>
    <message>
        <source>Nelze načíst knihovnu pro kontrolu pravopisu %1</source>
        <translation>The spelling library %1 cannot be loaded</translation>
    </message>
    <message>
        <source>Error unloading Spell DLL %1</source>
        <translation>Error unloading the spelling library %1</translation>
    </message>
    <message>
        <source>Vlastní slovník %1 nelze načíst: není to obyčejný soubor, je větší než 16 MB nebo jej nelze číst. Kontrola pravopisu pokračuje bez něj, přidaná slova platí jen do konce práce a soubor zůstane beze změny.</source>
        <translation>The custom dictionary %1 cannot be read: it is not a regular file, it is larger than 16 MB or it cannot be read. Spell checking goes on without it, added words last only until the program ends and the file stays unchanged.</translation>
    </message>
</context>
<context>
    <name>TSpellChecker</name>
    <message>
        <source>You can&apos;t spell check %1.</source>
        <translation>You can&apos;t spell check %1.</translation>
    </message>
    <message>
        <source>Pravopis</source>
        <translation>Spelling</translation>
    </message>
</context>
<context>
    <name>TSpellerDialog2</name>
    <message>
        <source>Kontrola pravopisu</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Není ve &amp;slovníku:</source>
        <translation>Not in &amp;dictionary:</translation>
    </message>
    <message>
        <source>Přid&amp;at</source>
        <translation>&amp;Add</translation>
    </message>
</context>
</TS>
