#!/usr/bin/env python3
"""Writes data/equipas.blr and data/treinad.blr: 32 invented clubs of 16 invented players each,
and 36 invented coach names, as fixed-column CP437 text with CR LF line ends.

Run from the source tree: python3 tools/make_data_files.py
"""
import random
import unicodedata
import sys
from pathlib import Path

# Club name, fore colour, back colour. Every town is made up.
CLUBS = [
    ("FC Alcarva", 15, 4), ("Sp. Montenor", 14, 2), ("Vitória Serrel", 15, 0),
    ("Atl. Torvela", 0, 7), ("Estrela Pedral", 14, 1), ("Académ. Ruival", 0, 3),
    ("Ribaldense FC", 15, 1), ("CD Cantareis", 12, 0),
    ("Leões de Arvo", 14, 4), ("Dep. Valfundo", 15, 2), ("Sp. Castrelvo", 10, 0),
    ("FC Brumelo", 1, 7), ("Águias Sorvel", 14, 0), ("Norvalense SC", 0, 6),
    ("At. Penaflora", 15, 5), ("Grupo Quelvas", 11, 1),
    ("Unidos Lamarim", 4, 7), ("FC Serrabela", 15, 6), ("Sp. Ventoselo", 14, 5),
    ("Clube Arvedelo", 0, 2), ("Os Carvelenses", 15, 3), ("Trovelense FC", 12, 1),
    ("Est. Montorvo", 11, 0), ("Ginásio Corvel", 0, 3),
    ("Sp. Fonterva", 0, 4), ("Atl. Carvoal", 13, 0), ("FC Ribafrades", 15, 4),
    ("Dep. Ervinhal", 10, 1), ("Quarvense SC", 14, 6), ("CF Valmorisco", 7, 1),
    ("Juv. Pinhelvo", 15, 2), ("Sp. Terravel", 9, 0),
]

FIRST = [
    "Abel", "Adriano", "Agostinho", "Albano", "Amadeu", "Anselmo", "Armindo", "Aurélio",
    "Belmiro", "Bernardo", "Caetano", "Casimiro", "Custódio", "Damião", "Delfim", "Duarte",
    "Elias", "Ernesto", "Estêvão", "Fabrício", "Feliciano", "Filipe", "Flávio", "Gaspar",
    "Gervásio", "Gil", "Hélder", "Henrique", "Horácio", "Inácio", "Isidro", "Jacinto",
    "Joaquim", "Leandro", "Leonel", "Lino", "Lourenço", "Marcelino", "Martim", "Matias",
    "Moisés", "Norberto", "Octávio", "Orlando", "Patrício", "Quintino", "Raul", "Rogério",
    "Romeu", "Salvador", "Sebastião", "Silvério", "Simão", "Teodoro", "Tomé", "Valter",
    "Vasco", "Venâncio", "Xavier", "Zacarias",
]
SURNAME = [
    "Alvarim", "Arnelas", "Bacelo", "Barroca", "Bragal", "Cabrita", "Calvelo", "Carriço",
    "Carvão", "Cerdeira", "Codeço", "Corujo", "Doural", "Esteves", "Faleiro", "Farelo",
    "Ferrão", "Fraguas", "Gaiolo", "Galvão", "Gralha", "Lameiro", "Leitão", "Loureda",
    "Macedo", "Malhado", "Marmelo", "Meireles", "Mourato", "Nabais", "Narciso", "Orvalho",
    "Paiol", "Pardal", "Penedo", "Picanço", "Pombal", "Quaresma", "Rebelo", "Relvas",
    "Roçado", "Sabino", "Salgado", "Seixas", "Serôdio", "Tavira", "Telhado", "Toural",
    "Trancoso", "Urbano", "Valente", "Varela", "Vidigal", "Vilaça", "Xisto", "Zambujo",
]
FOREIGN = {
    "BRA": (["Tiano", "Juvenal", "Edmilson", "Ronivaldo", "Claudemir", "Wanderlei", "Josué", "Elton"],
            ["Barbalho", "Quirino", "Ximenes", "Pedrosa", "Arruda", "Cavalcante"]),
    "ARG": (["Ezequiel", "Facundo", "Hernán", "Gervasio", "Nahuel"], ["Ibarrola", "Zapiola", "Echeverz", "Larralde"]),
    "ESP": (["Iñigo", "Unai", "Borja", "Xabier"], ["Urrutia", "Galdós", "Arteche", "Villamor"]),
    "FRA": (["Yannick", "Cédric", "Loïc", "Gaëtan"], ["Brossard", "Lemarié", "Courtade", "Vauquier"]),
    "NIG": (["Chidozie", "Emeka", "Obinna", "Tunde"], ["Okaribe", "Adebayo", "Nwankwe", "Olusegun"]),
    "ANG": (["Manucho", "Zeca", "Mateus", "Kiala"], ["Kiluange", "Mabiala", "Ngola", "Tchissola"]),
    "CRO": (["Zvonko", "Dragan", "Ivica", "Mladen"], ["Brekalo", "Kovačić", "Jurišić", "Lovrenko"]),
}
COACH_NAMES = [
    "Artur Calvelo", "Baltazar Nunes", "Celestino Roque", "Diamantino Sá", "Eduardo Farinha",
    "Fausto Morgado", "Germano Tojal", "Hilário Queirós", "Ilídio Barata", "Jerónimo Paixão",
    "Júlio Carrilho", "Laurindo Gama", "Mário Bexiga", "Nélson Arruda", "Olegário Serra",
    "Porfírio Lemos", "Quirino Baião", "Rodolfo Vidal", "Severino Pato", "Tibério Monte",
    "Ulisses Cabral", "Vitorino Faria", "Zeferino Couto", "Alcides Ramalho", "Bráulio Lima",
    "Crispim Vaz", "Domingos Sarmão", "Emílio Carreto", "Firmino Valada", "Gonçalo Pestana",
    "Heitor Maciel", "Justino Cunhal", "Leopoldo Brás", "Manuel Rasteiro", "Nicolau Abreu",
    "Plácido Ornelas",
]
POSITIONS = ["gr"] * 2 + ["df"] * 5 + ["md"] * 5 + ["av"] * 4


def encode(text: str, width: int) -> bytes:
    raw = text.encode("cp437")
    if len(raw) > width:
        sys.exit(f"too long for {width}: {text}")
    return raw.ljust(width, b" ")


def safe(name: str) -> str:
    """Folds every letter outside the plain ones and ç é á í ó ú ê â ô à (the accents whose
    CP437 and CP860 glyphs agree) to its bare letter: "Simão" becomes "Simao"."""
    kept = set("çéáíóúêâôà")
    out = []
    for ch in name:
        if ch.isascii() or ch in kept:
            out.append(ch)
        else:
            out.append(unicodedata.normalize("NFD", ch)[0])
    return "".join(out)


def main() -> None:
    rng = random.Random(1987)
    used = set()

    def unique(make):
        while True:
            name = safe(make())
            if name not in used and len(name.encode("cp437")) <= 16:
                used.add(name)
                return name

    teams = bytearray()
    for index, (club, fore, back) in enumerate(CLUBS, start=1):
        assert fore != back and 0 <= back <= 7 and 0 <= fore <= 15
        teams += encode(safe(club), 14) + b"POR\r\n"
        teams += f"{fore}\r\n{back}\r\n".encode()
        foreigners = rng.sample(range(16), rng.randint(0, 4))
        for k, position in enumerate(POSITIONS):
            if k in foreigners:
                code = rng.choice(sorted(FOREIGN))
                first, last = FOREIGN[code]
                name = unique(lambda: f"{rng.choice(first)} {rng.choice(last)}")
            else:
                code = "POR"
                name = unique(lambda: f"{rng.choice(FIRST)} {rng.choice(SURNAME)}")
            teams += encode(name, 16) + position.encode() + b" " + code.encode() + b"\r\n"
        teams += b"\r\n"

    coaches = bytearray()
    assert len(COACH_NAMES) == 36
    for name in COACH_NAMES:
        coaches += encode(safe(name), 16) + b"\r\n"

    data = Path(__file__).resolve().parent.parent / "data"
    (data / "equipas.blr").write_bytes(bytes(teams))
    (data / "treinad.blr").write_bytes(bytes(coaches))


if __name__ == "__main__":
    main()
