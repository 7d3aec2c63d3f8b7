; Dialog znaèky Položka seznamu: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=149
Width=363
Tagname=Položka seznamu
Syntaxe=<LI TYPE="xtype" VALUE="xvalue">

[OBJEKTY]
Objekt1=LABEL||Odrážka (type):|15|8||120
Objekt2=COMBOBOX|xtype|disc;circle;square;1;A;a;I;i;|12|130|21|80
Objekt3=LABEL||Èíslo (value):|41|8||120
Objekt4=EDIT|xvalue||38|130|21|60
