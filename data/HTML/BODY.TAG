; Dialog znaèky Tìlo stránky: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=253
Width=343
Tagname=Tìlo stránky
Syntaxe=<BODY LINK="xlink" VLINK="xvlink" ALINK="xalink" TEXT="xtext" BGCOLOR="xbgcolor" BACKGROUND="xbackground"></BODY>

[OBJEKTY]
Objekt1=LABEL||Odkaz (link):|15|8|
Objekt2=COLORGRID|xlink||13|110|20|176
Objekt3=BARVAPANEL|_xlink||13|292|20|24
Objekt4=LABEL||Navštívený (vlink):|41|8|
Objekt5=COLORGRID|xvlink||39|110|20|176
Objekt6=BARVAPANEL|_xvlink||39|292|20|24
Objekt7=LABEL||Aktivní (alink):|67|8|
Objekt8=COLORGRID|xalink||65|110|20|176
Objekt9=BARVAPANEL|_xalink||65|292|20|24
Objekt10=LABEL||Text (text):|93|8|
Objekt11=COLORGRID|xtext||91|110|20|176
Objekt12=BARVAPANEL|_xtext||91|292|20|24
Objekt13=LABEL||Pozadí (bgcolor):|119|8|
Objekt14=COLORGRID|xbgcolor||117|110|20|176
Objekt15=BARVAPANEL|_xbgcolor||117|292|20|24
Objekt16=LABEL||Obrázek pozadí:|145|8|
Objekt17=PICTURENAME|xbackground||142|110|21|200
