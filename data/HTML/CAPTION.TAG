; Dialog znaèky Nadpis tabulky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=123
Width=363
Tagname=Nadpis tabulky
Syntaxe=<CAPTION ALIGN="xalign"></CAPTION>

[OBJEKTY]
Objekt1=LABEL||Umístìní (align):|15|8||120
Objekt2=COMBOBOX|xalign|top;bottom;left;right;|12|130|21|100
