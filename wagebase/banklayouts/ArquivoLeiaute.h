#pragma once
// Fixed-width bank files: records declared as their layout tables
// (positions, kind of each field) and a file that writes them.
//
// Every bank layout writes through these: numbers, amounts, codes and dates
// too wide for their field (or negative, which an unsigned field cannot hold)
// are refused with a message naming the layout, the record, the positions,
// the field and the payee, never cut; free texts are cut to their field. A
// bank file's texts are ASCII (TextoParaBanco, free texts in upper case); a
// declaration's are CP1252. One byte per character, no BOM, each line
// exactly the layout's length and ended by CR LF. It is written under a temporary name
// beside its final name and moved into place only when complete, so a failed
// run leaves no file and keeps an earlier one of that name unchanged. The
// amounts written in credit fields are summed per batch and per file, so the
// trailers carry exactly the sum of the cents written in the details.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TGeneratorFile;
class TnAviso;
}

enum class TnTipoCampo : std::uint8_t {
  Numero,   // whole number (or digit text) zero-filled on the left; refused when too wide or negative
  Valor,    // amount in cents (value x 100, halves to even), zero-filled; refused as Numero;
            // with `Fixo` "0,00", written with the decimal separator of the system's number
            // format before its two decimals ("000000001,00")
  Credito,  // as Valor, and added to the batch and file totals
  Codigo,   // text filled to the width; refused when too wide
  Texto,    // free text: filled, and cut to its first characters when too long (a field
            // named "Digito..." is a check digit: refused when too long, never cut)
  Data,     // date in the pattern of `Fixo` ("ddmmyyyy", "hhnnss", "dd" ...)
  Literal,  // `Fixo` as it stands, blank-filled on the right
  Brancos,  // blanks
  Zeros     // "0" characters
};

struct TnCampoLeiaute {
  constexpr TnCampoLeiaute(int de, int ate, TnTipoCampo tipo, std::string_view nome,
                           std::string_view fixo = {}, char preench = ' ', bool direita = false)
      : De(de), Ate(ate), Tipo(tipo), Nome(nome), Fixo(fixo), Preench(preench), Direita(direita) {}

  int De;   // first position, 1-based
  int Ate;  // last position, inclusive
  TnTipoCampo Tipo;
  std::string_view Nome;  // field name, as messages and tests name it
  std::string_view Fixo;  // literal text or date pattern
  char Preench;           // Codigo/Texto: fill character
  bool Direita;           // Codigo/Texto: right-aligned (fill on the left)

  int Largura() const { return Ate - De + 1; }
  bool Variavel() const {
    return Tipo != TnTipoCampo::Literal && Tipo != TnTipoCampo::Brancos && Tipo != TnTipoCampo::Zeros;
  }
};

// One record of a layout: its fields in position order, covering 1 to the
// record's length without gap or overlap (checked when declared).
class TnRegistroLeiaute {
 public:
  TnRegistroLeiaute(std::string_view nome, int tamanho, std::initializer_list<TnCampoLeiaute> campos);
  TnRegistroLeiaute(std::string_view nome, int tamanho, std::vector<TnCampoLeiaute> campos);
  const std::string& Nome() const { return nome_; }
  int Tamanho() const { return tamanho_; }
  const std::vector<TnCampoLeiaute>& Campos() const { return campos_; }
  // The field of that name; raises when the record has none.
  const TnCampoLeiaute& Campo(std::string_view nome) const;

 private:
  std::string nome_;
  int tamanho_;
  std::vector<TnCampoLeiaute> campos_;
};

class TnArquivoLeiaute;

// A line being built: its variable fields are given in position order, by
// name; fixed fields (literals, blanks, zeros) fill themselves.
class TnLinhaLeiaute {
 public:
  TnLinhaLeiaute(const TnArquivoLeiaute& arquivo, const TnRegistroLeiaute& registro);

  TnLinhaLeiaute& Num(std::string_view campo, std::int64_t valor);
  // Digit text (account and agency numbers, CEP): zero-filled; refused when too wide.
  TnLinhaLeiaute& Num(std::string_view campo, std::string_view digitos);
  TnLinhaLeiaute& Valor(std::string_view campo, double valor);
  // An amount already in cents (a total of the cents written), into an amount field.
  TnLinhaLeiaute& Centavos(std::string_view campo, std::int64_t centavos);
  TnLinhaLeiaute& Txt(std::string_view campo, std::string_view texto);
  TnLinhaLeiaute& Data(std::string_view campo, pl::TDateTime data);

  // Fixed fields left at the end are filled; raises when a variable field
  // was not given.
  const std::string& Concluir();
  const TnRegistroLeiaute& Registro() const { return registro_; }
  // Cents written in credit fields of this line.
  std::int64_t Creditado() const { return creditado_; }

 private:
  const TnCampoLeiaute& Proximo(std::string_view campo, bool (*aceita)(TnTipoCampo));
  void PreencherFixos();
  [[noreturn]] void Recusar(const TnCampoLeiaute& c, const std::string& motivo) const;
  void Colocar(const TnCampoLeiaute& c, std::string_view bytes, std::string_view original);
  void ColocarCentavos(const TnCampoLeiaute& c, std::int64_t centavos, std::string_view original);

  const TnArquivoLeiaute& arquivo_;
  const TnRegistroLeiaute& registro_;
  std::size_t indice_ = 0;
  std::string bytes_;
  std::int64_t creditado_ = 0;
};

// The files of one bank export run (the export screen opens it around its
// run, one per thread at most). Inside it, a layout's file whose name is
// taken by an existing file (one of an earlier export, maybe not sent yet)
// replaces it only when the clerk confirms, naming it; unconfirmed (or
// unattended) the run stops and writes nothing. A completed file waits,
// flushed to disk under its temporary name, until Publicar hands it to the
// connection's transaction, which moves it to its name after the real
// commit that records its sequence number (the outermost one: an export
// inside a caller's transaction publishes at the caller's commit, and the
// caller's rollback removes the file, its number free again). So a file is
// never in place with its number unrecorded. Files not published are
// removed when the scope ends or the transaction is undone (a process killed
// in between leaves only a temporary file, swept by a later write into the
// folder, and a number recorded for a file nobody received).
class TnPublicacaoArquivos {
 public:
  TnPublicacaoArquivos();
  ~TnPublicacaoArquivos();
  TnPublicacaoArquivos(const TnPublicacaoArquivos&) = delete;
  TnPublicacaoArquivos& operator=(const TnPublicacaoArquivos&) = delete;
  // The run's scope on this thread, or null.
  static TnPublicacaoArquivos* Atual();
  // The names of the files waiting to be published.
  const std::vector<std::string>& Pendentes() const { return nomes_; }
  // The names of those that replace an existing file (the clerk confirmed).
  const std::vector<std::string>& Substituidos() const { return substituidos_; }
  // The sequence number the replaced file of that name carries in its own
  // header (the layout's field NumeroSeqArq of the first record); none when
  // its header has no such field or it holds no number.
  std::optional<std::int64_t> NumeroSubstituido(const std::string& nome) const;
  // The sequence number the file `caminho` now carries where this run's
  // first file header carries its own (NumeroSeqArq); none when there is no
  // such file, the run's header has no such field or the file holds none there.
  std::optional<std::int64_t> NumeroNoArquivo(const std::string& caminho) const;
  // Writes `conteudo` (bytes as they stand) as the file `caminho`: inside a
  // run it waits, flushed under a temporary name, to be published with the
  // run's layout files (the payslip file beside the credit file; not named
  // by Pendentes); outside one it is written at once.
  static void GravarConteudo(const std::string& caminho, std::string_view conteudo);
  // Moves every waiting file to its name after the commit of the running
  // transaction (at once when none is open); its rollback removes them. One
  // that cannot be moved raises from that commit, the others moved.
  // `publicados` runs once every file is in place (none failed): what
  // records the publishing.
  void Publicar(std::function<void()> publicados = {});

 private:
  friend class TnArquivoLeiaute;
  struct Arquivo;
  void Adicionar(std::unique_ptr<Arquivo> arquivo, std::string nome);
  TnPublicacaoArquivos* anterior_;
  std::vector<std::unique_ptr<Arquivo>> arquivos_;
  std::vector<std::string> nomes_;
  std::vector<std::string> substituidos_;
  std::map<std::string, std::int64_t> numerosSubstituidos_;
  // Positions of NumeroSeqArq in the run's first file header (0: none).
  int numeroDe_ = 0, numeroAte_ = 0;
};

// The file of one run.
class TnArquivoLeiaute {
 public:
  // Opens a temporary file in the folder of `caminho`; nothing appears under
  // `caminho` before Concluir. With `perguntarSeExiste`, an existing file of
  // that name is replaced only when the user answers "Sim" (an unattended run
  // answers "Não"); "Não" raises and writes nothing. A `tamanhoLinha` of 0
  // lets each line take its record's own length. Inside an export run
  // (TnPublicacaoArquivos) every layout asks before replacing a file.
  TnArquivoLeiaute(std::string leiaute, std::string caminho, int tamanhoLinha,
                   bool perguntarSeExiste = false);
  ~TnArquivoLeiaute();
  TnArquivoLeiaute(const TnArquivoLeiaute&) = delete;
  TnArquivoLeiaute& operator=(const TnArquivoLeiaute&) = delete;

  TnLinhaLeiaute Linha(const TnRegistroLeiaute& registro) const { return TnLinhaLeiaute(*this, registro); }
  // Writes the line with CR LF; adds its credited cents to the batch and file.
  // A stop asked for (Ctrl+C, SIGTERM) is honoured before each line: EAbort,
  // and nothing of the file is written.
  void Gravar(TnLinhaLeiaute& linha);
  // Tests: called after each line written (the lines so far), where a
  // signal would arrive between two payees.
  static inline std::function<void(int)> AoGravarLinha;
  // Writes the file's last line without CR LF (the layouts whose file ends
  // with the trailer's last character); no line may follow it.
  void GravarUltimaSemFimDeLinha(TnLinhaLeiaute& linha);
  // Writes the end-of-file mark (the byte 26) after the last line; no line
  // may follow it.
  void GravarMarcaFim();

  // The payee named by the refusals of the lines built from now on ("" for none).
  void SetFavorecido(std::string favorecido) { favorecido_ = std::move(favorecido); }
  // Who a payee key ("F000002") stands for, named beside it by the refusals
  // (the company, the contract or beneficiary and the name): registered by
  // the run that reads the payees, on its own thread, and forgotten at its
  // next start. A key of several payees (companies, beneficiaries) names them all.
  static void NomearFavorecido(const std::string& chave, const std::string& quem);
  static void EsquecerFavorecidos();
  const std::string& Favorecido() const { return favorecido_; }
  // What the refusals of the lines built from now on name in place of the
  // payee ("estabelecimento ..., contrato ..."), when not empty.
  void SetContexto(std::string contexto) { contexto_ = std::move(contexto); }
  const std::string& Contexto() const { return contexto_; }
  // The company of the run, named by the refusals of lines without a payee
  // (headers and trailers); 0 names none.
  void SetEmpresa(int codigoEmpresa) { empresa_ = codigoEmpresa; }
  int Empresa() const { return empresa_; }
  const std::string& Leiaute() const { return leiaute_; }
  const std::string& Caminho() const { return caminho_; }
  // Texts as the banks take them (TextoParaBanco: free texts in upper case,
  // codes as they are), the default; off, texts go as given, in CP1252 (the
  // declarations, which clean their own).
  void SetTextoBancario(bool bancario) { textoBancario_ = bancario; }
  bool TextoBancario() const { return textoBancario_; }

  std::int64_t CentavosLote() const { return centavosLote_; }
  std::int64_t CentavosArquivo() const { return centavosArquivo_; }
  // Starts the sum of the next batch.
  void ZerarLote() { centavosLote_ = 0; }
  int LinhasGravadas() const { return linhas_; }

  // Bytes another writer made (a generator's file), written as they stand
  // in place of lines.
  void GravarBytes(std::string_view bytes);
  // Closes the file and moves it to its name (inside an export run, hands
  // it to the run, which publishes it after its commit).
  void Concluir();

 private:
  void Escrever(TnLinhaLeiaute& linha, bool fimDeLinha);
  friend class TnPublicacaoArquivos;
  struct Temporario;
  std::string leiaute_;
  std::string caminho_;
  int tamanhoLinha_;
  std::unique_ptr<Temporario> temp_;
  std::string favorecido_;
  std::string contexto_;
  int empresa_ = 0;
  bool textoBancario_ = true;
  std::int64_t centavosLote_ = 0;
  std::int64_t centavosArquivo_ = 0;
  int linhas_ = 0;
  bool marcaFim_ = false;
  // The first line of the file this one replaces (read before it is
  // replaced), whose sequence number the first record written locates.
  std::optional<std::string> cabecalhoSubstituido_;
};

// A text as the banks take it, in ASCII, one character for one (a text
// already laid out keeps its widths): accented letters without their
// accents, º and ° as "O", ª as "A", dashes as "-", and typographic quotes,
// the acute accent, control characters and anything else outside ASCII as
// a blank; with `maiusculas` the letters in upper case.
std::string TextoParaBanco(std::string_view texto, bool maiusculas = true);
// Cents of an amount: value x 100 rounded to the nearest whole number, halves
// to the even neighbour, on the double product.
std::int64_t CentavosDe(double valor);
// The folder and a file name joined with the platform's separator.
std::string CaminhoArquivoLeiaute(std::string_view pasta, std::string_view nome);
// The closing notices of a run that wrote lines itself: with at least one
// payee, the title "Arquivo gerado com sucesso" (kind 5, not during the
// automated payroll calculation) and a confirmation with the file name.
void AvisarArquivoGerado(pl::TnAviso& aviso, bool comFavorecidos, const std::string& caminho);
// Runs the generator of a layout that writes through it (`leiaute` names it
// in the messages): inside an export run (TnPublicacaoArquivos) its file is
// made in a work folder and handed to the run as a layout's file is (asked
// before it replaces one, published after the commit that records its
// number, never by a run that fails); outside one, written where it names it.
void ExecutarGeradorLeiaute(pl::TGeneratorFile& g, const std::string& leiaute);
// A whole number with at least `digitos` digits ("n digits" of the file names).
std::string ComDigitos(std::int64_t valor, int digitos);
// A check digit as it stands, or a blank: never cut (a field too narrow refuses it).
std::string DigitoOuBranco(const std::string& s);
