/*
 * Turns record declarations into fixed-width lines and carries the finished file to its final
 * name. A TnArquivoLeiaute hands out a TnLinhaLeiaute, whose setters append one field each in
 * declared order; Gravar then completes the line, checks its length, writes it to a temporary file
 * and adds its credited cents to the totals. Concluir moves the file into place, or hands it to
 * the TnPublicacaoArquivos open on the same thread, where it waits for Publicar. The current run
 * and the payee names live in thread-local variables, so a run and the files it writes must stay
 * on one thread. Details have to be written before the trailer reads the totals.
 */
#include "wagebase/banklayouts/ArquivoLeiaute.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/files/PastaTemporaria.h"
#include "platform/files/detail/TempFile.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace {

std::string Posicoes(const TnCampoLeiaute& c) {
  return c.De == c.Ate ? "posição " + std::to_string(c.De)
                       : "posições " + std::to_string(c.De) + " a " + std::to_string(c.Ate);
}

// The whole number at positions de..ate of a line; none when the line is
// shorter or they hold anything but digits.
std::optional<std::int64_t> NumeroNaLinha(const std::string& linha, int de, int ate) {
  // The limit of 17 on the difference allows at most 18 digits, which fit in 64 bits, so stoll
  // below cannot overflow.
  if (de < 1 || ate < de || ate - de > 17 || static_cast<int>(linha.size()) < ate) return std::nullopt;
  const std::string digitos =
      linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  // A blank counts as a non-digit, so a number padded with blanks gives none. The range check has
  // already ensured at least one character, so stoll does not get an empty text.
  if (digitos.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoll(digitos);
}

// The first line of a file as it stands (empty when it cannot be read).
std::string PrimeiraLinha(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  // At most 4096 bytes are read, so a longer first line comes back cut there. A file without a
  // line break returns the whole block, since substr accepts npos as the length.
  std::string linha(4096, '\0');
  f.read(linha.data(), static_cast<std::streamsize>(linha.size()));
  linha.resize(static_cast<std::size_t>(f.gcount()));
  return linha.substr(0, linha.find_first_of("\r\n"));
}

// Layouts are recognised as numbered by this exact field name alone; renaming the field in a
// record would make the run stop tracking its number. Null when the record has none.
const TnCampoLeiaute* CampoNumeroSeqArq(const TnRegistroLeiaute& r) {
  for (const TnCampoLeiaute& c : r.Campos())
    if (c.Nome == "NumeroSeqArq") return &c;
  return nullptr;
}

// The field kinds each setter may fill, passed to Proximo as function pointers. Valor and Centavos
// take both amount kinds, so only the declaration decides whether an amount counts as credit.
bool AceitaNumero(TnTipoCampo t) { return t == TnTipoCampo::Numero; }
bool AceitaValor(TnTipoCampo t) { return t == TnTipoCampo::Valor || t == TnTipoCampo::Credito; }
bool AceitaTexto(TnTipoCampo t) { return t == TnTipoCampo::Codigo || t == TnTipoCampo::Texto; }
bool AceitaData(TnTipoCampo t) { return t == TnTipoCampo::Data; }

// CP1252 bytes of a value; control characters (a line break in a name) would
// break the record, so they become blanks.
std::string BytesDe(std::string_view utf8) {
  // Converted before the scan, so that each element is one whole character. The unsigned cast
  // matters: where char is signed, accented letters are negative and would be taken for control
  // characters.
  std::string b = Utf8ToCp1252(utf8);
  for (char& ch : b)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
  return b;
}

// Cents as an amount with the system's decimal separator: "1,00", "0,05";
// "-0,05" for a negative.
std::string ComSeparador(std::int64_t centavos) {
  std::string t = std::to_string(centavos < 0 ? -centavos : centavos);
  // Pads to three digits so that one always stands before the separator: 5 becomes "005", then
  // "0,05"; 100 becomes "1,00".
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  t.insert(t.size() - 2, 1, FormatSettings().DecimalSeparator);
  return centavos < 0 ? "-" + t : t;
}

// Appends exactly `largura` bytes to `destino`: "12" in five positions with '0' on the left gives
// "00012", and a longer text keeps its first bytes. It cuts silently, so callers that must refuse
// a wide value check the width first.
void Encaixar(std::string& destino, std::string_view bytes, int largura, char preench, bool direita) {
  const int falta = largura - static_cast<int>(bytes.size());
  if (direita && falta > 0) destino.append(static_cast<std::size_t>(falta), preench);
  destino.append(bytes.substr(0, static_cast<std::size_t>(largura)));
  if (!direita && falta > 0) destino.append(static_cast<std::size_t>(falta), preench);
}

}  // namespace

// ---------------------------------------------------------------- declarations

TnRegistroLeiaute::TnRegistroLeiaute(std::string_view nome, int tamanho,
                                     std::initializer_list<TnCampoLeiaute> campos)
    : TnRegistroLeiaute(nome, tamanho, std::vector<TnCampoLeiaute>(campos)) {}

// Checking here means a wrong table fails as soon as the record is built, and the line code can
// rely on contiguous fields without checking again.
TnRegistroLeiaute::TnRegistroLeiaute(std::string_view nome, int tamanho, std::vector<TnCampoLeiaute> campos)
    : nome_(nome), tamanho_(tamanho), campos_(std::move(campos)) {
  // The position where the next field must start. For fields 1-3 and 4-10 it goes 1, 4, 11, and a
  // record of 10 must end at 11; a gap, an overlap or a reversed range breaks the sequence.
  int proxima = 1;
  for (const TnCampoLeiaute& c : campos_) {
    const std::string onde =
        "Registro " + nome_ + ", campo " + std::string(c.Nome) + " (" + Posicoes(c) + ")";
    if (c.De != proxima || c.Ate < c.De)
      throw Exception(onde + ": deveria começar na posição " + std::to_string(proxima));
    // PreencherFixos subtracts the literal's size from the width as unsigned numbers; this check
    // keeps that from wrapping round to a huge fill.
    if (c.Tipo == TnTipoCampo::Literal && static_cast<int>(c.Fixo.size()) > c.Largura())
      throw Exception(onde + ": o literal \"" + std::string(c.Fixo) + "\" não cabe no campo");
    proxima = c.Ate + 1;
  }
  if (proxima != tamanho_ + 1)
    throw Exception("Registro " + nome_ + ": os campos cobrem " + std::to_string(proxima - 1) +
                    " posições de " + std::to_string(tamanho_));
}

const TnCampoLeiaute& TnRegistroLeiaute::Campo(std::string_view nome) const {
  for (const TnCampoLeiaute& c : campos_)
    if (c.Nome == nome) return c;
  throw Exception("Registro " + nome_ + " sem o campo " + std::string(nome));
}

// ---------------------------------------------------------------- lines

TnLinhaLeiaute::TnLinhaLeiaute(const TnArquivoLeiaute& arquivo, const TnRegistroLeiaute& registro)
    : arquivo_(arquivo), registro_(registro) {
  bytes_.reserve(static_cast<std::size_t>(registro.Tamanho()));
}

// Appends the run of fixed fields at the current index and stops at the first variable one or at
// the end. Proximo calls it before each variable field and Concluir once more for those that close
// the record.
void TnLinhaLeiaute::PreencherFixos() {
  const auto& campos = registro_.Campos();
  while (indice_ < campos.size() && !campos[indice_].Variavel()) {
    const TnCampoLeiaute& c = campos[indice_++];
    if (c.Tipo == TnTipoCampo::Literal) {
      bytes_.append(c.Fixo);
      bytes_.append(static_cast<std::size_t>(c.Largura()) - c.Fixo.size(), ' ');
    } else {
      bytes_.append(static_cast<std::size_t>(c.Largura()), c.Tipo == TnTipoCampo::Zeros ? '0' : ' ');
    }
  }
}

// Takes the next variable field, which must have the name and a kind the setter accepts; a
// skipped, repeated or misplaced call raises here instead of shifting the rest of the line. The
// index has already moved on when the setter gets the field, so each field is filled once.
const TnCampoLeiaute& TnLinhaLeiaute::Proximo(std::string_view campo, bool (*aceita)(TnTipoCampo)) {
  PreencherFixos();
  const auto& campos = registro_.Campos();
  if (indice_ >= campos.size() || campos[indice_].Nome != campo || !aceita(campos[indice_].Tipo)) {
    throw Exception("Leiaute " + arquivo_.Leiaute() + ", " + registro_.Nome() + ": campo " +
                    std::string(campo) + " fora da ordem ou do tipo do registro (esperado " +
                    (indice_ < campos.size() ? std::string(campos[indice_].Nome) : std::string("o fim")) +
                    ")");
  }
  return campos[indice_++];
}

namespace {
// Payee key to the descriptions registered for it. It belongs to the thread, not to a file, so
// names stay available across the files of a run until EsquecerFavorecidos.
thread_local std::map<std::string, std::vector<std::string>> tFavorecidos;
}

void TnArquivoLeiaute::NomearFavorecido(const std::string& chave, const std::string& quem) {
  std::vector<std::string>& v = tFavorecidos[chave];
  // The same description registered twice is kept once, so a refusal does not repeat it; the
  // others stay in the order they were registered.
  if (std::find(v.begin(), v.end(), quem) == v.end()) v.push_back(quem);
}

void TnArquivoLeiaute::EsquecerFavorecidos() { tFavorecidos.clear(); }

// Names one subject at most: the context if set, else the payee with its registered descriptions,
// else the company. It always throws, so the setters can go on after it as if the value were good.
void TnLinhaLeiaute::Recusar(const TnCampoLeiaute& c, const std::string& motivo) const {
  std::string msg = "Leiaute " + arquivo_.Leiaute() + ", " + registro_.Nome() + ", " + Posicoes(c) + " (" +
                    std::string(c.Nome) + ")";
  if (!arquivo_.Contexto().empty()) {
    msg += ", " + arquivo_.Contexto();
  } else if (!arquivo_.Favorecido().empty()) {
    msg += ", favorecido " + arquivo_.Favorecido();
    if (const auto it = tFavorecidos.find(arquivo_.Favorecido()); it != tFavorecidos.end()) {
      std::string quem;
      for (const std::string& q : it->second) quem += (quem.empty() ? "" : "; ") + q;
      msg += " (" + quem + ")";
    }
  } else if (arquivo_.Empresa() != 0) {
    msg += ", empresa " + std::to_string(arquivo_.Empresa());
  }
  throw Exception(msg + ": " + motivo + " Arquivo não gerado.");
}

// For values that must not be cut: the width is checked before Encaixar, so here Encaixar only
// fills. `original` is the value as the message should show it, such as "1234,50" where the bytes
// are "123450".
void TnLinhaLeiaute::Colocar(const TnCampoLeiaute& c, std::string_view bytes, std::string_view original) {
  if (static_cast<int>(bytes.size()) > c.Largura())
    Recusar(c, "o valor \"" + std::string(original) + "\" não cabe em " + std::to_string(c.Largura()) +
                   (c.Largura() == 1 ? " posição." : " posições."));
  // Numeric kinds are zero-filled on the left whatever the declaration says; Preench and Direita
  // count only for the text kinds.
  const bool numero =
      c.Tipo == TnTipoCampo::Numero || c.Tipo == TnTipoCampo::Valor || c.Tipo == TnTipoCampo::Credito;
  Encaixar(bytes_, bytes, c.Largura(), numero ? '0' : c.Preench, numero || c.Direita);
}

TnLinhaLeiaute& TnLinhaLeiaute::Num(std::string_view campo, std::int64_t valor) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaNumero);
  if (valor < 0) Recusar(c, "o valor " + std::to_string(valor) + " é negativo e o campo não aceita sinal.");
  const std::string t = std::to_string(valor);
  Colocar(c, t, t);
  return *this;
}

// Keeps the text's own leading zeros, which count towards the width: "00123" is refused in four
// positions. An empty or blank text passes and fills the field with zeros.
TnLinhaLeiaute& TnLinhaLeiaute::Num(std::string_view campo, std::string_view digitos) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaNumero);
  const std::string t = Trim(digitos);
  if (!t.empty() && t[0] == '-') Recusar(c, "o valor " + t + " é negativo e o campo não aceita sinal.");
  for (char ch : t)
    if (ch < '0' || ch > '9') Recusar(c, "o valor \"" + t + "\" não é um número.");
  Colocar(c, t, t);
  return *this;
}

TnLinhaLeiaute& TnLinhaLeiaute::Valor(std::string_view campo, double valor) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaValor);
  // Infinity and NaN have no number of cents, so they are refused before the conversion.
  if (!std::isfinite(valor)) Recusar(c, "o valor não é um número.");
  // The sign is judged on the rounded cents: -0.001 becomes 0 and is accepted, while -0.01 becomes
  // -1 and is refused. The formatted text serves only the message.
  ColocarCentavos(c, CentavosDe(valor), FormatFloat("0.00", valor));
  return *this;
}

TnLinhaLeiaute& TnLinhaLeiaute::Centavos(std::string_view campo, std::int64_t centavos) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaValor);
  ColocarCentavos(c, centavos, ComSeparador(centavos));
  return *this;
}

void TnLinhaLeiaute::ColocarCentavos(const TnCampoLeiaute& c, std::int64_t centavos,
                                     std::string_view original) {
  if (centavos < 0)
    Recusar(c, "o valor " + std::string(original) + " é negativo e o campo não aceita sinal.");
  // Only whether Fixo is empty matters here, not its text. The separator takes a position of its
  // own: 123450 cents are six characters without it and seven as "1234,50".
  const std::string t = c.Fixo.empty() ? std::to_string(centavos) : ComSeparador(centavos);
  Colocar(c, t, original);
  // Added after Colocar, so an amount that was refused is not counted.
  if (c.Tipo == TnTipoCampo::Credito) creditado_ += centavos;
}

// An empty text is accepted and leaves the field full of its fill character.
TnLinhaLeiaute& TnLinhaLeiaute::Txt(std::string_view campo, std::string_view texto) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaTexto);
  // Codes (keys, document numbers) keep their case: an e-mail key is lower case.
  const std::string b =
      arquivo_.TextoBancario() ? TextoParaBanco(texto, c.Tipo == TnTipoCampo::Texto) : BytesDe(texto);
  // A check digit is never cut: a digit of two characters in a field of one
  // would go to the bank as another digit.
  if (c.Tipo == TnTipoCampo::Codigo || c.Nome.rfind("Digito", 0) == 0) {
    Colocar(c, b, texto);
  } else {
    Encaixar(bytes_, b, c.Largura(), c.Preench, c.Direita);
  }
  return *this;
}

// Fixo holds the date pattern, and the formatted text must match the width exactly, since dates
// are neither filled nor cut: "ddmmyyyy" needs a field of eight positions.
TnLinhaLeiaute& TnLinhaLeiaute::Data(std::string_view campo, TDateTime data) {
  const TnCampoLeiaute& c = Proximo(campo, AceitaData);
  const std::string t = std::isfinite(data) ? FormatDateTime(c.Fixo, data) : std::string("?");
  if (static_cast<int>(t.size()) != c.Largura())
    Recusar(c, "a data \"" + t + "\" não cabe em " + std::to_string(c.Largura()) + " posições.");
  bytes_.append(t);
  return *this;
}

// The returned text belongs to the line and lives as long as it does. Calling again is harmless:
// the index is at the end and nothing more is appended.
const std::string& TnLinhaLeiaute::Concluir() {
  PreencherFixos();
  if (indice_ < registro_.Campos().size())
    throw Exception("Leiaute " + arquivo_.Leiaute() + ", " + registro_.Nome() + ": campo " +
                    std::string(registro_.Campos()[indice_].Nome) + " não preenchido");
  return bytes_;
}

// ---------------------------------------------------------------- file

struct TnArquivoLeiaute::Temporario {
  explicit Temporario(const std::string& destino) : arq(NormalizarCaminho(destino)) {}
  files_detail::ArquivoTemporario arq;
};

TnArquivoLeiaute::TnArquivoLeiaute(std::string leiaute, std::string caminho, int tamanhoLinha,
                                   bool perguntarSeExiste)
    : leiaute_(std::move(leiaute)), caminho_(std::move(caminho)), tamanhoLinha_(tamanhoLinha) {
  // A file name that does not carry the sequence number is the same for the
  // next export into the folder: replacing the earlier file (maybe not sent
  // yet) is the clerk's decision.
  if (TnPublicacaoArquivos::Atual()) perguntarSeExiste = true;
  if (perguntarSeExiste && ArquivoExiste(caminho_)) {
    // The answer is the index of the button, 0 for "Sim". It starts at "Não", and any answer but 0
    // keeps the existing file.
    int resposta = 1;
    try {
      resposta = nMessageDlg("O arquivo " + caminho_ + " já existe. Deseja substituí-lo?", mtConfirmation,
                             {"Sim", "Não"}, 1, 1);
    } catch (const Exception&) {
      resposta = 1;  // nobody to answer: the earlier file stays
    }
    if (resposta != 0)
      throw Exception("Arquivo " + caminho_ +
                      " não gerado: já existe um arquivo com esse nome e ele não foi substituído.");
    if (TnPublicacaoArquivos* p = TnPublicacaoArquivos::Atual()) {
      p->substituidos_.push_back(caminho_);
      // Only the raw line can be kept at this point: the positions of the number are known when
      // the first record is written.
      cabecalhoSubstituido_ = PrimeiraLinha(caminho_);
    }
  }
  // Created last, so a refused replacement raises before there is a temporary file.
  temp_ = std::make_unique<Temporario>(caminho_);
}

// Defined here because unique_ptr needs the complete Temporario to destroy it, and the header only
// declares that type.
TnArquivoLeiaute::~TnArquivoLeiaute() = default;

void TnArquivoLeiaute::Gravar(TnLinhaLeiaute& linha) { Escrever(linha, true); }

void TnArquivoLeiaute::GravarUltimaSemFimDeLinha(TnLinhaLeiaute& linha) {
  Escrever(linha, false);
  marcaFim_ = true;
}

// All checks, and the stop, come before the first byte goes out, so a line that is rejected leaves
// the file and the totals as they were.
void TnArquivoLeiaute::Escrever(TnLinhaLeiaute& linha, bool fimDeLinha) {
  const std::string& bytes = linha.Concluir();
  const int tamanho = tamanhoLinha_ ? tamanhoLinha_ : linha.Registro().Tamanho();
  if (static_cast<int>(bytes.size()) != tamanho)
    throw Exception("Leiaute " + leiaute_ + ", " + linha.Registro().Nome() + ": linha de " +
                    std::to_string(bytes.size()) + " posições em vez de " + std::to_string(tamanho));
  // temp_ is null once Concluir has succeeded, and marcaFim_ is set by the end mark or by a last
  // line without CR LF; either one closes the file to more lines.
  if (!temp_ || marcaFim_)
    throw Exception("Leiaute " + leiaute_ + ": o arquivo " + caminho_ + " já foi concluído");
  // Stopped between two lines: the temporary file goes, no file is written.
  VerificarInterrupcao();
  TnPublicacaoArquivos* p = TnPublicacaoArquivos::Atual();
  if (linhas_ == 0 && p) {
    // Where this layout's header carries the file's number: the replaced
    // file's, and the run's reading of the files its records name.
    if (const TnCampoLeiaute* c = CampoNumeroSeqArq(linha.Registro())) {
      // The first numbered header of the run sets the positions NumeroNoArquivo reads; later files
      // do not change them. The replaced file's number is read with this layout's own positions
      // instead, so "000012" there is recorded as 12 under this path.
      if (p->numeroDe_ == 0) {
        p->numeroDe_ = c->De;
        p->numeroAte_ = c->Ate;
      }
      if (cabecalhoSubstituido_)
        if (auto n = NumeroNaLinha(*cabecalhoSubstituido_, c->De, c->Ate))
          p->numerosSubstituidos_[caminho_] = *n;
    }
    cabecalhoSubstituido_.reset();
  }
  temp_->arq.Escrever(bytes);
  if (fimDeLinha) temp_->arq.Escrever("\r\n");
  // Totals grow only when a line is written, not when it is built: a trailer built before its
  // details are passed to Gravar would miss their cents.
  centavosLote_ += linha.Creditado();
  centavosArquivo_ += linha.Creditado();
  ++linhas_;
  if (AoGravarLinha) AoGravarLinha(linhas_);
}

void TnArquivoLeiaute::GravarMarcaFim() {
  if (!temp_ || marcaFim_)
    throw Exception("Leiaute " + leiaute_ + ": o arquivo " + caminho_ + " já foi concluído");
  temp_->arq.Escrever("\x1A");
  marcaFim_ = true;
}

// The bytes are not counted as a line and add nothing to the totals, and no length is checked. A
// call may follow another until the file is closed.
void TnArquivoLeiaute::GravarBytes(std::string_view bytes) {
  if (!temp_ || marcaFim_)
    throw Exception("Leiaute " + leiaute_ + ": o arquivo " + caminho_ + " já foi concluído");
  VerificarInterrupcao();
  temp_->arq.Escrever(bytes);
}

// Owns a closed temporary file, so that it outlives the TnArquivoLeiaute that wrote it while it
// waits for the commit.
struct TnPublicacaoArquivos::Arquivo {
  std::unique_ptr<TnArquivoLeiaute::Temporario> temp;
};

void TnArquivoLeiaute::Concluir() {
  // A second call does nothing.
  if (!temp_) return;
  if (TnPublicacaoArquivos* publicacao = TnPublicacaoArquivos::Atual()) {
    // Closed before it is handed over, since nothing more will be written; the move to the final
    // name is left to Publicar. Moving temp_ out also makes later writes to this object raise.
    temp_->arq.Fechar();
    auto a = std::make_unique<TnPublicacaoArquivos::Arquivo>();
    a->temp = std::move(temp_);
    publicacao->Adicionar(std::move(a), caminho_);
    return;
  }
  temp_->arq.Concluir();
  temp_.reset();
}

// ---------------------------------------------------------------- export run

namespace {
thread_local TnPublicacaoArquivos* tPublicacao = nullptr;
}

// Scopes on a thread form a stack: each remembers the one before and the destructor puts it back.
// They must therefore end in reverse order and on the thread that opened them.
TnPublicacaoArquivos::TnPublicacaoArquivos() : anterior_(tPublicacao) { tPublicacao = this; }

TnPublicacaoArquivos::~TnPublicacaoArquivos() {
  tPublicacao = anterior_;
  arquivos_.clear();  // the files not published: their temporary files go
}

void TnPublicacaoArquivos::Adicionar(std::unique_ptr<Arquivo> arquivo, std::string nome) {
  arquivos_.push_back(std::move(arquivo));
  nomes_.push_back(std::move(nome));
}

void TnPublicacaoArquivos::Publicar(std::function<void()> publicados) {
  // With no waiting file `publicados` is not called either.
  if (arquivos_.empty()) return;
  // Owned by the action from now on: a rollback destroys it, and with it
  // the temporary files.
  auto arquivos = std::make_shared<std::vector<std::unique_ptr<Arquivo>>>(std::move(arquivos_));
  arquivos_.clear();
  auto publicar = [arquivos, publicados = std::move(publicados)] {
    PontoDeEspera("publicacao-arquivos");
    // One file that cannot be put in place does not keep the others back.
    std::exception_ptr erro;
    // If the second of three files fails, the first and third are still put in place, then the
    // second's error is raised and `publicados` is not called. Only the first error is kept.
    for (auto& a : *arquivos) {
      try {
        a->temp->arq.Concluir();
      } catch (...) {
        if (!erro) erro = std::current_exception();
      }
      // Releases each file as soon as it has been tried, moved or not.
      a.reset();
    }
    arquivos->clear();
    if (erro) std::rethrow_exception(erro);
    PontoDeEspera("arquivos-publicados");
    if (publicados) publicados();
  };
  // Without a connection object the action runs right here, and a file that cannot be moved raises
  // from Publicar itself.
  if (pl::TnDMConexao* con = pl::nDMConexao()) con->AposCommit(std::move(publicar));
  else
    publicar();
}

TnPublicacaoArquivos* TnPublicacaoArquivos::Atual() { return tPublicacao; }

std::optional<std::int64_t> TnPublicacaoArquivos::NumeroSubstituido(const std::string& nome) const {
  // Keyed by the path exactly as the layout's file was given it; another spelling of the same path
  // finds nothing.
  const auto it = numerosSubstituidos_.find(nome);
  if (it == numerosSubstituidos_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int64_t> TnPublicacaoArquivos::NumeroNoArquivo(const std::string& caminho) const {
  // The positions are 0 until a header with NumeroSeqArq has been written in this run, so an
  // earlier call gives none. Before publication, what is read is the file still standing under
  // that name.
  if (numeroDe_ == 0 || !ArquivoExiste(caminho)) return std::nullopt;
  return NumeroNaLinha(PrimeiraLinha(caminho), numeroDe_, numeroAte_);
}

// Inside a run the file joins the waiting ones directly, without the question TnArquivoLeiaute
// asks about an existing file and without being listed in Substituidos.
void TnPublicacaoArquivos::GravarConteudo(const std::string& caminho, std::string_view conteudo) {
  TnPublicacaoArquivos* run = Atual();
  if (!run) {
    GravarConteudoEmArquivo(caminho, conteudo);
    return;
  }
  auto a = std::make_unique<Arquivo>();
  a->temp = std::make_unique<TnArquivoLeiaute::Temporario>(caminho);
  a->temp->arq.Escrever(conteudo);
  a->temp->arq.Fechar();
  run->arquivos_.push_back(std::move(a));
}

void ExecutarGeradorLeiaute(TGeneratorFile& g, const std::string& leiaute) {
  if (!TnPublicacaoArquivos::Atual()) {
    g.Execute();
    return;
  }
  // Both are read before SetPasta: the folder has to be put back later, and the final name has to
  // be the one the generator had at the start.
  const std::string pasta = g.GetPasta(), destino = g.GetFullFileName();
  // Asks before replacing a file of that name, as every layout's file.
  TnArquivoLeiaute arquivo(leiaute, destino, 0, true);
  TPastaTemporaria trabalho("folha-leiaute-");
  g.SetPasta(trabalho.Caminho());
  // Puts the generator's folder back even when Execute or the copy raises. Being declared after
  // `trabalho`, it is destroyed first, so the generator leaves the work folder before that
  // folder's object goes.
  struct TRestaurar {
    TGeneratorFile& g;
    const std::string& pasta;
    ~TRestaurar() { g.SetPasta(pasta); }
  } restaurar{g, pasta};
  g.Execute();
  // The generator now names its file in the work folder. It is read whole and copied while
  // `trabalho` still exists.
  arquivo.GravarBytes(LerArquivo(g.GetFullFileName()));
  arquivo.Concluir();
}

// ---------------------------------------------------------------- helpers

std::string TextoParaBanco(std::string_view texto, bool maiusculas) {
  const std::string semAcento = LimparAcentuacao(texto);
  std::string r;
  r.reserve(semAcento.size());
  std::size_t i = 0;
  while (i < semAcento.size()) {
    // Utf8Next moves `i` past one whole character, however many bytes it has, so each character
    // left after the accents are cleaned gives exactly one output byte.
    const char32_t c = Utf8Next(semAcento, i);
    char a = ' ';  // typographic quotes and anything else outside ASCII
    if (c >= 0x20 && c < 0x7F)
      a = static_cast<char>(c);
    else if (c == 0xBA || c == 0xB0)  // º, °
      a = 'o';
    else if (c == 0xAA)  // ª
      a = 'a';
    else if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212)  // dashes, minus
      a = '-';
    // Done after the substitutions, so the letters put in for the ordinal signs follow the case
    // too: "3º" gives "3O" in upper case and "3o" otherwise.
    if (maiusculas && a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    r += a;
  }
  return r;
}

// 0.125 gives 12.5 and so 12 cents; 1.005 gives a product just under 100.5 and so 100. Every
// amount written from a double passes through here, which keeps details and totals on the same
// rounding.
std::int64_t CentavosDe(double valor) { return Round(valor * 100.0); }

std::string CaminhoArquivoLeiaute(std::string_view pasta, std::string_view nome) {
  return JuntarCaminho(pasta, nome);
}

// A minimum, not a limit: 7 with three digits gives "007" and 1234 stays "1234". The sign is not
// counted, so -7 gives "-007".
std::string ComDigitos(std::int64_t valor, int digitos) {
  std::string t = std::to_string(valor < 0 ? -valor : valor);
  if (static_cast<int>(t.size()) < digitos) t.insert(0, static_cast<std::size_t>(digitos) - t.size(), '0');
  return valor < 0 ? "-" + t : t;
}

// A text longer than one character is returned whole, which leaves the refusal to Txt.
std::string DigitoOuBranco(const std::string& s) { return s.empty() ? std::string(" ") : s; }

void AvisarArquivoGerado(TnAviso& aviso, bool comFavorecidos, const std::string& caminho) {
  if (!comFavorecidos) return;
  if (!EhCalcAutoFolha()) aviso.AddTituloMensagem("Arquivo gerado com sucesso", 5);
  aviso.AddConfirmacao(caminho);
}
