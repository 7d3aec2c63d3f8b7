; Dialog znaèky Nadpis 5: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=175
Width=363
Tagname=Nadpis 5
Syntaxe=<H5 ALIGN="xalign" CLASS="xclass" ID="xid"></H5>

[OBJEKTY]
Objekt1=LABEL||Zarovnání (align):|15|8||120
Objekt2=COMBOBOX|xalign|left;center;right;|12|130|21|100
Objekt3=LABEL||Tøída (class):|41|8||120
Objekt4=EDIT|xclass||38|130|21|200
Objekt5=LABEL||Identifikátor (id):|67|8||120
Objekt6=EDIT|xid||64|130|21|200
