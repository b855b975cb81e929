#pragma once
// The layout-driven data import: a layout file (the object text of one
// import item) describes the lines of a delimited data file, and every data
// line is stored through the registered data module the layout names, keyed
// by the layout's index. Screens create the module by class name
// ("TnDMDovodOrozaImportarDados"), fill its items and run it; its message
// list reports per line.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {

// --- layout ---------------------------------------------------------------------

// itValorFixo: the field takes its ValorFixo, not a column of the file.
enum class TnTipoCampoLayout { itCampo, itIgnorar, itEventoPreDefinido, itValorFixo };

struct TnCampoLayout {
  std::string FieldName;
  int PosicaoInicio = 0;
  int Tamanho = 0;
  int Precisao = 0;
  int Coluna = 0;  // 1 is the record identifier
  TnTipoCampoLayout Tipo = TnTipoCampoLayout::itCampo;
  std::string ValorFixo;  // 'HoraParaMinuto;1' (hh,mm) or 'HoraParaMinuto;2' (centesimal hours)
  bool IgnorarSeNull = false;  // an empty value leaves the line out of this layout
};

struct TnLayoutImportacao {
  std::string DMClassName;
  bool EhVariavel = true;
  std::string IdentificadorRegistro;
  std::string Separador = "|";
  std::string SeparadorDecimal = ",";
  int TamanhoRegistro = 0;
  std::vector<std::string> Indice;
  std::vector<TnCampoLayout> Campos;
};

// Reads the object text; raises "Leiaute de importação inválido: ..." naming
// the line for a text it cannot read.
TnLayoutImportacao LerLayoutImportacao(std::string_view texto);

// Reference converted to minutes: kind 1 reads "h,mm" (8,30 is 8 h 30 min),
// kind 2 centesimal hours (8,50 is 8 h 30 min). Raises for another kind.
double ConverterHoraParaMinuto(double valor, int tipo);

// --- destination ----------------------------------------------------------------

// A registered data module that receives the imported lines: one row of a
// table per line, found by the index columns.
class TnDMDestinoImportacao : public TnComponent {
 public:
  virtual std::string Tabela() const = 0;
  // Stores the values; returns true when the row was new. An existing row is
  // changed only when `podeAlterar`; otherwise raises.
  virtual bool Gravar(const std::vector<std::pair<std::string, Variant>>& valores,
                      const std::vector<std::string>& indice, bool podeAlterar);

 protected:
  // Inserts the row as it stands, without looking for its key first (a key
  // the module knows to be new).
  void Incluir(const std::vector<std::pair<std::string, Variant>>& valores);
};

// --- the module -------------------------------------------------------------------

// A line whose key another transaction wrote after this import looked for
// it: another import of the same records is running or has just stored
// them. The whole import is undone.
class EnImportacaoConcorrente : public Exception {
 public:
  using Exception::Exception;
};

struct TnLinhaListaMensagem {
  int Tipo = 0;  // the message kind (TnTipoMensagem)
  std::string Caption;
  std::vector<std::string> SubItens;  // 0 the message, 1 the line of the file
};

// The module's message frame: its list of lines, in order.
class TnFraListaMensagem {
 public:
  std::vector<TnLinhaListaMensagem> Itens;
};

class TnDMDovodOrozaImportarDados : public TnDMDovodOroza {
 public:
  std::span<const ParamItemDef> FormParams() const override;
  void Executar() override;
  // Run without the confirmation question.
  void SetExecucaoAutomatica(bool v) { execucaoAutomatica_ = v; }
  // The file comes from the variable-event spreadsheet: a number written
  // without decimal separator carries the field's decimals implied (1250 is
  // 12.50 in a field of two decimals).
  void SetDecimaisImplicitos(bool v) { decimaisImplicitos_ = v; }
  // The name the notices give the data file, when the module reads a work
  // copy of the file the clerk gave (that file's name, never the copy's).
  void SetNomeArquivoAvisos(std::string nome) { nomeArquivoAvisos_ = std::move(nome); }
  // The file is stored whole or not at all: with a line refused, every line
  // is still checked (each refusal listed) and nothing is stored, so that
  // the file corrected can be imported again without storing a line twice.
  void SetTudoOuNada(bool v) { tudoOuNada_ = v; }
  // Runs inside the import's transaction, before its first line is stored
  // (what must be checked again under the transaction, a lock to take); an
  // exception there stores nothing.
  void SetAntesDasLinhas(std::function<void()> f) { antesDasLinhas_ = std::move(f); }
  bool GetExecucaoAutomatica() const { return execucaoAutomatica_; }
  TnFraListaMensagem* GetnFraListaMensagem() { return &lista_; }

 private:
  static const ParamItemDef Form[];
  bool execucaoAutomatica_ = false;
  bool decimaisImplicitos_ = false;
  bool tudoOuNada_ = false;
  std::string nomeArquivoAvisos_;
  std::function<void()> antesDasLinhas_;
  TnFraListaMensagem lista_;
};

}  // namespace pl
