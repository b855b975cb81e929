#pragma once
// What a user-configured accounting file layout is made of: the
// configuration of each field, the parser of the field lists kept in the
// layout's columns, their order, and the file-name builder of its pattern.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// Record kinds of a configured layout.
enum TnRegistroLayoutContabil : int {
  rlcCabecalho = 1,
  rlcCabecalhoGerencial = 2,
  rlcDetalhe = 3,
  rlcDetalheGerencial = 4,
  rlcRodapeGerencial = 5,
  rlcRodape = 6,
};

// Operations of a configured layout's field; member 1 names the code that
// gives an empty value.
enum class TnOperacaoLayoutPerso : int { olpNenhuma = 0, olpVazio = 1 };
std::string NomeOperacaoLayoutPerso(TnOperacaoLayoutPerso op);

// One configured field.
struct TConfigCampoLayoutContabil {
  TnRegistroLayoutContabil Registro = rlcDetalhe;
  std::string Campo;       // field code, any case
  int Sequencia = 0;       // order within the record
  int TipoDado = 0;        // 3 and 4 dates; 6 quoted right-aligned number
  int Tamanho = 0;         // width
  int Decimais = 2;
  std::string SeparadorDecimal = ",";
  char CaracterPreenchimento = ' ';  // '\0': no fill
  int Alinhamento = 0;               // 0 left, 1 right, 2 centre
  std::string FormatoData = "DDMMYYYY";
  int Aspas = 0;                     // 0 none, 1 "'", 2 '"'
  std::string ValorFixo;
  std::string ValorPadrao;
  std::string PrefixoCredito;
  bool LinhaAdicional = false;
  bool Formatado = false;
};

using TListaCampoLayoutContabil = std::vector<std::unique_ptr<TConfigCampoLayoutContabil>>;

// Appends to `lista` the fields of one layout column, all of record kind
// `registro`. The text holds one field per line, as attributes
// Nome=Valor separated by ";" (a value between double quotes may hold ";",
// a doubled quote stands for one):
//   Campo=ContaDebito;Sequencia=2;Tamanho=10;Alinhamento=1;CaracterPreenchimento=0
// Names: Campo, Sequencia (default: the line's place), TipoDado, Tamanho,
// Decimais, SeparadorDecimal, CaracterPreenchimento (empty: no fill),
// Alinhamento, FormatoData, Aspas, ValorFixo, ValorPadrao, PrefixoCredito,
// LinhaAdicional and Formatado (0 or 1). An unknown name, a field without
// Campo or a number that is none raises. `tipoArq` 2 (delimited) takes a
// field without Tamanho as having no width limit.
void CarregarCampoLayoutContabil(TListaCampoLayoutContabil& lista, std::string_view texto, int tipoArq,
                                 TnRegistroLayoutContabil registro);

// Order of the fields: by record kind, then sequence; equal ones keep their
// order.
void TOrdernarListaLayoutContabil(TListaCampoLayoutContabil& lista);

// File name from a layout's pattern: the pattern's text with the tags
// {EMPRESA} and {ESTAB} (codes in four digits), {CONTRATO} (six digits),
// {COMPET} (MMYYYY), {MES}
// (MM) and {ANO} (YYYY) replaced, in any case. A name holding a path
// character or left empty is refused.
class TNomeArquivo {
 public:
  void SetCodigoEmpresa(int v) { empresa_ = v; }
  void SetCodigoEstab(int v) { estab_ = v; }
  void SetCodigoFuncContr(int v) { contrato_ = v; }
  void SetCompet(TDateTime v) { compet_ = v; }
  void SetCfgNome(std::string v) { cfg_ = std::move(v); }
  std::string MontarNomeArquivo() const;

 private:
  int empresa_ = 0;
  int estab_ = 0;
  int contrato_ = 0;
  TDateTime compet_ = 0;
  std::string cfg_;
};

}  // namespace pl
