#pragma once
// Lines of the older accounting text writers: fields filled to their width,
// numbers and codes refused (never cut) when wider, free texts cut; and the
// rules every writer shares (skipped entries, sides, cleaned history, cents).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "wagebase/accounting/Dadoscontabiliza.h"

namespace pl {
class TnFileStreamNotUnicode;
}

namespace txtctb {

// One line under construction, for the entry `lct` of layout `leiaute`.
class TnLinha {
 public:
  TnLinha(std::string_view leiaute, const TContabilizaLctCtb* lct) : leiaute_(leiaute), lct_(lct) {}

  TnLinha& operator<<(std::string_view literal) {
    texto_ += literal;
    return *this;
  }
  // Right-aligned in `largura`, filled on the left; refused when wider.
  TnLinha& Esq(std::string_view campo, std::string_view valor, int largura, std::string_view preench = "0");
  TnLinha& Esq(std::string_view campo, std::int64_t valor, int largura, std::string_view preench = "0");
  // Left-aligned in `largura`, filled on the right; refused when wider
  // (accounts and codes).
  TnLinha& Dir(std::string_view campo, std::string_view valor, int largura, std::string_view preench = " ");
  // Free text left-aligned and cut to `largura`.
  TnLinha& Txt(std::string_view texto, int largura, std::string_view preench = " ");

  const std::string& Texto() const { return texto_; }
  // Written with CR LF (or without when `fimDeLinha` is false).
  void Gravar(pl::TnFileStreamNotUnicode& s, bool fimDeLinha = true) const;

 private:
  [[noreturn]] void Recusar(std::string_view campo, std::string_view valor, int largura) const;

  std::string_view leiaute_;
  const TContabilizaLctCtb* lct_;
  std::string texto_;
};

// "lançamento <Chave> (débito D, crédito C)": the entry named by messages.
std::string DescreverLcto(const TContabilizaLctCtb& lct);

// A trimmed key "Continua": a cancelled entry that writes nothing.
inline bool Pular(const TContabilizaLctCtb& lct) { return lct.Cancelado(); }

// Debit and credit accounts of the entry's lines: exchanged when the value is negative.
struct TnLados {
  std::int64_t Debito;
  std::int64_t Credito;
};
TnLados Lados(const TContabilizaLctCtb& lct);

// Nature of a sub-entry: its own, reversed when the entry's value is negative.
int Natureza(const TContabilizaLctCtb& lct, const TContabilizaLctGer& ger);

// The complement with every CR LF made "||" and accents removed.
std::string Complemento(const TContabilizaLctCtb& lct);

// Absolute value times 100, halves to the even neighbour.
std::int64_t Centavos(double valor);

// A cost-centre code (a double) as its shortest decimal text.
std::string TextoCentroCusto(double codigo);

// A date by pattern ("ddmmyyyy", "yymmdd" ...).
std::string Data(pl::TDateTime data, std::string_view padrao);
// The date an entry's line carries: its own (the net pay on its payment
// date), else the run's.
pl::TDateTime DataDoLancamento(const TContabilizaLctCtb& lct, pl::TDateTime data);

// The four characters after the first `letra` of the key as a number; 0
// when the key has no such letter. Refused, naming the layout and the entry,
// when they are not a number.
int CodigoDaChave(std::string_view leiaute, const TContabilizaLctCtb& lct, char letra);

// The company of a file named after it: the first four characters of the
// name without its folder, 0 when they are not a number.
int EmpresaDoNomeArq(const std::string& nomeArq);

// A line routine's sides: the debit side holds for natures 0 and 1 with a
// debit account, the credit side for natures 0 and -1 with a credit account.
inline bool LadoDebito(int natur, std::int64_t debito) { return (natur == 0 || natur == 1) && debito > 0; }
inline bool LadoCredito(int natur, std::int64_t credito) { return (natur == 0 || natur == -1) && credito > 0; }

// One call of a line routine: the value, cost centre and nature of a
// sub-entry, or of an entry without sub-entries (cost centre 0, nature 0).
struct TnParte {
  double Valor;
  double CentroCusto;
  int Natur;
  const TContabilizaLctGer* Ger;  // nullptr for an entry without sub-entries
};
template <class F>
void ParaCadaParte(const TContabilizaLctCtb& lct, F&& f) {
  if (lct.Count() == 0) {
    f(TnParte{lct.ValorLcto, 0, 0, nullptr});
    return;
  }
  for (int j = 0; j < lct.Count(); ++j) {
    const TContabilizaLctGer& g = lct.GetLctGer(j);
    f(TnParte{g.ValorLcto, g.CodigoCentroCusto, Natureza(lct, g), &g});
  }
}

}  // namespace txtctb
