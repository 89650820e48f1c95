// The page's own words (not the game's: those come from the game in its language), in
// Portuguese, the page's first language, and in English for ?lang=en. Bolaro.say(key, ...)
// gives the text of the page's language with its blanks filled. Read by every page script.
"use strict";
window.Bolaro = window.Bolaro || {};
(() => {
  const texts = {
    pt: {
      tagline: "Gestão de um clube de futebol, em modo de texto",
      loading: "A carregar...",
      noWasm: "Este navegador não corre WebAssembly, de que o Bolaro precisa.\nUse um Firefox, Chrome, Edge ou Safari actual.",
      noScript: "O jogo (bolaro.js) não pôde ser carregado.",
      elsewhere: "O jogo está aberto noutro separador deste navegador.",
      takeOver: "Jogar aqui",
      takingOver: "A passar o jogo para este separador...",
      movedAway: "O jogo passou para outro separador.",
      ended: "O jogo terminou{0}. Recarregue a página para jogar outra vez.",
      status: " (estado {0})",
      stopped: "O jogo parou num erro: {0}",
      storeUnreadable: "Os jogos gravados deste navegador não podem ser lidos: {0}",
      storeFailed: "O navegador não guardou {0}: {1}",
      keepRefused: "O navegador não prometeu guardar os jogos: pode apagá-los se faltar espaço. Descarregue-os de vez em quando.",
      keepGranted: "O navegador guarda os jogos até que apague os dados deste site.",
      saves: "Jogos gravados",
      download: "Descarregar .210",
      downloadAll: "Descarregar todos (.zip)",
      upload: "Carregar .210 ou .zip",
      noSaves: "(nenhum)",
      uploaded: "{0} está entre os jogos gravados.",
      uploadedAs: "{0} está entre os jogos gravados, como {1}.",
      sameBytes: "{0} já está entre os jogos gravados, igual.",
      notSaveFile: "{0} não é um jogo gravado: o nome não acaba em .210.",
      outsideCodePage: "{0} não pode ser listado pelo jogo: o nome tem letras que o jogo não escreve.",
      notPlain: "{0} não pode ser listado pelo jogo: o nome deve ter de 1 a 8 letras, sem pontos nem espaços nas pontas.",
      wrongSize: "{0} não é um jogo gravado: tem {1} bytes, e um jogo gravado tem {2}.",
      fault: "{0} não é um jogo que o jogo possa ler: {1}.",
      notArchive: "{0} não é um arquivo .zip que se possa abrir: {1}",
      emptyArchive: "{0} não tem nenhum ficheiro .210.",
      replace: "Já há um jogo gravado com o nome {0}. Substituí-lo pelo ficheiro carregado?",
      kept: "{0} ficou como estava.",
      notReady: "Espere que o jogo acabe de carregar.",
      language: "Língua",
      speed: "Velocidade",
      fullScreen: "Ecrã inteiro",
      guide: "Guia do treinador",
      turn: "Vire o telefone para o ecrã ficar maior.",
      keys: "Teclas",
      reader: "Leitor de ecrã",
      history: "História",
      historyBook: "Livro de história",
      downloadBook: "Descarregar .his",
      uploadBook: "Carregar .his",
      noBook: "Ainda não há livro de história: começa com o primeiro jogo gravado.",
      noSeason: "Ainda não há em {0} nenhuma época terminada com um treinador humano.",
      notBook: "Não é um livro de história: {0} (um ficheiro NOME.his de até 8 letras)",
      placeChart: "Lugar entre os 32 clubes",
      moneyChart: "Dinheiro",
      bookPoint: "{0}, época {1}: {2}",
      yellow: "amarelo", cyan: "ciano", magenta: "magenta", green: "verde", red: "vermelho",
      howTo: "Como jogar",
      howToText:
        "<p>Toque no ecrã para escrever (o teclado do telefone aparece); as teclas que o telefone não tem estão nos botões.</p>" +
        "<ul><li><b>N</b> começa um jogo novo, <b>S</b> continua um jogo gravado.</li>" +
        "<li>Escreva o nome do treinador e do clube; <b>Enter</b> confirma, <b>Esc</b> volta atrás.</li>" +
        "<li>No escritório: <b>F1</b>..<b>F10</b> escolhem a táctica e jogam a jornada; <b>Shift</b>+F o campeonato, " +
        "<b>Ctrl</b>+F as finanças, <b>Alt</b>+F o resto (<b>Alt+F1</b> grava). <b>Enter</b> muda a página da ajuda.</li>" +
        "<li>Se o navegador ficar com uma tecla: <b>Ctrl+F</b> e depois 1..0 (ou s, c, a e 1..0), ou os botões Shift, Ctrl, Alt e depois F1..F10.</li>" +
        "<li>Os jogos ficam neste navegador; <b>Descarregar todos</b> faz uma cópia.</li></ul>",
    },
    en: {
      tagline: "Football club management, in text mode",
      loading: "Loading...",
      noWasm: "This browser cannot run WebAssembly, which Bolaro needs.\nPlease use a current Firefox, Chrome, Edge or Safari.",
      noScript: "The game (bolaro.js) could not be loaded.",
      elsewhere: "The game is open in another tab of this browser.",
      takeOver: "Play here",
      takingOver: "Moving the game to this tab...",
      movedAway: "The game moved to another tab.",
      ended: "The game has ended{0}. Reload the page to play again.",
      status: " (status {0})",
      stopped: "The game stopped on an error: {0}",
      storeUnreadable: "The saved games of this browser cannot be read: {0}",
      storeFailed: "The browser did not store {0}: {1}",
      keepRefused: "The browser did not promise to keep the saved games: it may delete them when space runs short. Download them now and then.",
      keepGranted: "The browser keeps the saved games until this site's data is cleared.",
      saves: "Saved games",
      download: "Download .210",
      downloadAll: "Download all (.zip)",
      upload: "Upload .210 or .zip",
      noSaves: "(none)",
      uploaded: "{0} is among the saved games.",
      uploadedAs: "{0} is among the saved games, as {1}.",
      sameBytes: "{0} is already among the saved games, the same.",
      notSaveFile: "{0} is not a saved game: its name does not end in .210.",
      outsideCodePage: "{0} cannot be listed by the game: its name has letters the game does not write.",
      notPlain: "{0} cannot be listed by the game: a name has 1 to 8 letters, no dots and no blanks at its ends.",
      wrongSize: "{0} is not a saved game: it has {1} bytes, and a saved game has {2}.",
      fault: "{0} is not a game the game can read: {1}.",
      notArchive: "{0} is not a .zip archive that can be opened: {1}",
      emptyArchive: "{0} holds no .210 file.",
      replace: "There is a saved game called {0} already. Replace it with the uploaded file?",
      kept: "{0} was left as it was.",
      notReady: "Wait until the game has loaded.",
      language: "Language",
      speed: "Speed",
      fullScreen: "Full screen",
      guide: "Coach's guide",
      turn: "Turn the phone for a bigger screen.",
      keys: "Keys",
      reader: "Screen reader",
      history: "History",
      historyBook: "History book",
      downloadBook: "Download .his",
      uploadBook: "Upload .his",
      noBook: "No history book yet: it starts with the first saved game.",
      noSeason: "No finished season with a human coach in {0} yet.",
      notBook: "Not a history book: {0} (a NAME.his file of up to 8 letters)",
      placeChart: "Place among the 32 clubs",
      moneyChart: "Money",
      bookPoint: "{0}, season {1}: {2}",
      yellow: "yellow", cyan: "cyan", magenta: "magenta", green: "green", red: "red",
      howTo: "How to play",
      howToText:
        "<p>Tap the screen to type (the phone's keyboard comes up); the keys a phone lacks are the buttons.</p>" +
        "<ul><li><b>N</b> starts a new game, <b>Y</b> goes on with a saved one.</li>" +
        "<li>Type the coach's and the club's names; <b>Enter</b> confirms, <b>Esc</b> goes back.</li>" +
        "<li>In the office: <b>F1</b>..<b>F10</b> pick the formation and play the round; <b>Shift</b>+F the league, " +
        "<b>Ctrl</b>+F the finances, <b>Alt</b>+F the rest (<b>Alt+F1</b> saves). <b>Enter</b> turns the help page.</li>" +
        "<li>When the browser keeps a key: <b>Ctrl+F</b>, then 1..0 (or s, c, a, then 1..0), or the Shift, Ctrl, Alt buttons, then F1..F10.</li>" +
        "<li>The saved games stay in this browser; <b>Download all</b> makes a copy.</li></ul>",
    },
  };
  const options = new URLSearchParams(location.search);
  Bolaro.language = options.get("lang") === "en" ? "en" : "pt";
  Bolaro.say = (key, ...args) => {
    const text = texts[Bolaro.language][key] ?? texts.pt[key] ?? key;
    return text.replace(/\{(\d)\}/g, (_, n) => String(args[Number(n)]));
  };
})();
