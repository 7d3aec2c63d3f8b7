; Dialog znaèky Oblast mapy: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=251
Width=363
Tagname=Oblast mapy
Syntaxe=<AREA SHAPE="xshape" COORDS="xcoords" HREF="xhref" ALT="xalt" TARGET="xtarget" NOHREF>

[OBJEKTY]
Objekt1=LABEL||Tvar (shape):|15|8||120
Objekt2=COMBOBOX|xshape|rect;circle;poly;default;|12|130|21|100
Objekt3=LABEL||Souøadnice:|41|8||120
Objekt4=EDIT|xcoords||38|130|21|200
Objekt5=LABEL||Odkaz (href):|67|8||120
Objekt6=FILENAME|xhref||64|130|21|200
Objekt7=LABEL||Popis (alt):|93|8||120
Objekt8=EDIT|xalt||90|130|21|200
Objekt9=LABEL||Cíl (target):|119|8||120
Objekt10=COMBOBOX|xtarget|_blank;_self;_parent;_top;|116|130|21|200
Objekt11=CHECKBOX|NOHREF|Bez odkazu (nohref)|144|130|17|200
