; Dialog znaèky Sestava rámù: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=227
Width=363
Tagname=Sestava rámù
Syntaxe=<FRAMESET ROWS="xrows" COLS="xcols" BORDER="xborder" FRAMEBORDER="xframeborder" FRAMESPACING="xframespacing"></FRAMESET>

[OBJEKTY]
Objekt1=LABEL||Øádky (rows):|15|8||120
Objekt2=EDIT|xrows||12|130|21|200
Objekt3=LABEL||Sloupce (cols):|41|8||120
Objekt4=EDIT|xcols||38|130|21|200
Objekt5=LABEL||Okraj (border):|67|8||120
Objekt6=EDIT|xborder||64|130|21|60
Objekt7=LABEL||Rámeèek:|93|8||120
Objekt8=COMBOBOX|xframeborder|1;0;yes;no;|90|130|21|60
Objekt9=LABEL||Mezera mezi rámy:|119|8||120
Objekt10=EDIT|xframespacing||116|130|21|60
