; Dialog znaèky Základní adresa: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=149
Width=363
Tagname=Základní adresa
Syntaxe=<BASE HREF="xhref" TARGET="xtarget">

[OBJEKTY]
Objekt1=LABEL||Adresa (href):|15|8||120
Objekt2=EDIT|xhref||12|130|21|200
Objekt3=LABEL||Cíl (target):|41|8||120
Objekt4=COMBOBOX|xtarget|_blank;_self;_parent;_top;|38|130|21|200
