#pragma once
// Dialogs without a window: every question is answered from scripted answers
// (text pattern -> button caption), then, in the platform's test mode
// (ModoTeste), by its default button, then by the run's default (--yes /
// --no), then on the terminal when the run is attended. A question left
// without answer raises "pergunta sem resposta: ..." instead of blocking.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// Dialog kinds, by number.
enum TMsgDlgType : int { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Returns the index of the button chosen (0 for the first). No captions means
// a single "OK". `padrao` is the default button, `cancelar` the one taken as
// cancel (-1: none).
int nMessageDlg(std::string_view texto, int tipo, const std::vector<std::string>& botoes, int padrao = 0,
                int cancelar = -1);
// A question that only a scripted answer or the clerk (the web host's
// browser, an attended terminal) may answer: neither --yes / --no nor the
// test mode answer it. The index of the button chosen, or -1 when no one
// could answer (the caller then refuses, saying how to ask for it).
int nPerguntarAoEscriturario(std::string_view texto, int tipo, const std::vector<std::string>& botoes);
// A plain message: recorded, needs no answer.
void nShowMessage(std::string_view texto);
// A text asked in an input box (title, prompt, the text it starts with):
// the scripted answer whose pattern matches the prompt; without one the
// box is closed and "" is returned.
std::string nInputBox(std::string_view titulo, std::string_view prompt, std::string_view padrao);

enum class TnRespostaPadrao { Nenhuma, Sim, Nao };

struct TnRegistroDialogo {
  std::string Texto;
  int Tipo = mtInformation;
  std::vector<std::string> Botoes;
  int Resposta = 0;       // index chosen
  std::string Origem;     // "roteiro", "modo de teste", "padrão", "terminal", "perguntador", "mensagem", "bloqueado"
};

// How questions are answered in this process.
class TnRespostasDialogo {
 public:
  static TnRespostasDialogo& Instancia();

  // `padrao` is matched against the question, ignoring case and with line
  // breaks read as blanks: '*' stands for any text and '?' for one character;
  // a pattern without them matches a question that contains it. The first
  // matching pattern answers; `botao` is a caption of the question (or its
  // number, 0 for the first).
  void Adicionar(std::string padrao, std::string botao);
  // Lines "pattern=caption" (split at the last '='); "[section]" lines, blank
  // lines and lines starting with ';' or '#' are skipped.
  void Carregar(std::string_view conteudo, std::string_view origem = "respostas");
  void CarregarArquivo(const std::string& caminho);
  void SetPadrao(TnRespostaPadrao padrao) { padrao_ = padrao; }
  TnRespostaPadrao GetPadrao() const { return padrao_; }
  // Attended run: unanswered questions are asked on the terminal.
  void SetInterativo(bool interativo) { interativo_ = interativo; }
  // Asks the questions no script, test mode or default answered (the web
  // host's run: the question goes to the clerk's browser and the run waits).
  // Returns the button's index, or -1 when no answer came (the question then
  // raises as one without answer). Takes the terminal's place.
  using TnPerguntador = std::function<int(std::string_view texto, const std::vector<std::string>& botoes)>;
  void SetPerguntador(TnPerguntador perguntador) { perguntador_ = std::move(perguntador); }
  const TnPerguntador& Perguntador() const { return perguntador_; }
  // Every question and message, with its answer.
  void SetRegistro(std::function<void(const TnRegistroDialogo&)> registro) { registro_ = std::move(registro); }
  void Limpar();

  // Index of the scripted answer to the question, or -1 when no pattern matches.
  // Raises when the scripted caption is not one of the buttons.
  int Roteiro(std::string_view texto, const std::vector<std::string>& botoes) const;
  // The scripted text of the first pattern matching `texto` (a value asked
  // by a dialog's input rather than a button); false when none matches.
  bool RoteiroTexto(std::string_view texto, std::string& valor) const;
  void Registrar(const TnRegistroDialogo& r) const {
    if (registro_) registro_(r);
  }
  bool Interativo() const { return interativo_; }

 private:
  struct Resposta {
    std::string padrao;
    std::string botao;
  };
  std::vector<Resposta> respostas_;
  TnRespostaPadrao padrao_ = TnRespostaPadrao::Nenhuma;
  bool interativo_ = false;
  std::function<void(const TnRegistroDialogo&)> registro_;
  TnPerguntador perguntador_;
};

// Raised before a message window is shown; returning false forbids it (the
// question then takes its default button).
extern std::function<bool(std::string_view texto)> FOnAntesMostrarMessage;

// While alive, the message windows are not shown but kept in `Textos`;
// the earlier handler comes back at its end.
class TnJanelasRetidas {
 public:
  TnJanelasRetidas();
  ~TnJanelasRetidas();
  TnJanelasRetidas(const TnJanelasRetidas&) = delete;
  TnJanelasRetidas& operator=(const TnJanelasRetidas&) = delete;
  std::vector<std::string> Textos;

 private:
  std::function<bool(std::string_view texto)> anterior_;
};

// True when `texto` matches `padrao` as TnRespostasDialogo::Adicionar describes.
bool TextoCombinaPadrao(std::string_view texto, std::string_view padrao);

}  // namespace pl
