/*
 * Builds fixed-width text lines and holds the sign, date and key rules the layout writers share. A
 * writer chains fields on a TnLinha, which gathers them in memory, and Gravar sends the finished
 * line to the stream. A field that does not fit throws before its line is written, though earlier
 * lines may already be in the stream. Lados, Natureza and Centavos belong together: a negative
 * entry is written as a positive amount with its sides exchanged.
 */
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"

#include <cmath>
#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"

namespace txtctb {

std::string DescreverLcto(const TContabilizaLctCtb& lct) {
  return "lançamento " + pl::Trim(lct.Chave) + " (débito " + std::to_string(lct.ContaDebito) + ", crédito " +
         std::to_string(lct.ContaCredito) + ")";
}

// The entry is named only when the line has one; header and trailer lines pass null and report
// just the layout and field.
void TnLinha::Recusar(std::string_view campo, std::string_view valor, int largura) const {
  std::string msg = "Leiaute " + std::string(leiaute_) + ", campo " + std::string(campo);
  if (lct_) msg += ", " + DescreverLcto(*lct_);
  throw pl::Exception(msg + ": o valor \"" + std::string(valor) + "\" não cabe em " + std::to_string(largura) +
                      (largura == 1 ? " posição." : " posições.") + " Arquivo não gerado.");
}

// A value exactly as wide as the field passes. With the default fill, "123" in 5 positions becomes
// "00123".
TnLinha& TnLinha::Esq(std::string_view campo, std::string_view valor, int largura, std::string_view preench) {
  if (pl::Length(valor) > largura) Recusar(campo, valor, largura);
  texto_ += pl::PreencherEsquerda(valor, largura, preench);
  return *this;
}

TnLinha& TnLinha::Esq(std::string_view campo, std::int64_t valor, int largura, std::string_view preench) {
  return Esq(campo, std::to_string(valor), largura, preench);
}

TnLinha& TnLinha::Dir(std::string_view campo, std::string_view valor, int largura, std::string_view preench) {
  if (pl::Length(valor) > largura) Recusar(campo, valor, largura);
  texto_ += pl::PreencherDireita(valor, largura, preench);
  return *this;
}

TnLinha& TnLinha::Txt(std::string_view texto, int largura, std::string_view preench) {
  texto_ += pl::PreencherDireita(texto, largura, preench);
  return *this;
}

void TnLinha::Gravar(pl::TnFileStreamNotUnicode& s, bool fimDeLinha) const {
  s.Write(fimDeLinha ? texto_ + "\r\n" : texto_);
}

// An entry of -100 with debit 10 and credit 20 gives debit 20 and credit 10. A value of zero is
// not exchanged.
TnLados Lados(const TContabilizaLctCtb& lct) {
  if (lct.ValorLcto < 0) return {lct.ContaCredito, lct.ContaDebito};
  return {lct.ContaDebito, lct.ContaCredito};
}

int Natureza(const TContabilizaLctCtb& lct, const TContabilizaLctGer& ger) {
  return lct.ValorLcto < 0 ? -ger.NaturLcto : ger.NaturLcto;
}

// A line break inside the history would split a fixed-width record in two, hence the replacement.
std::string Complemento(const TContabilizaLctCtb& lct) {
  return pl::ExcluiAcentosFuncao(pl::StringReplace(lct.ComplHist, "\r\n", "||"));
}

// The sign is dropped before rounding: -0.125 becomes 12.5 and then 12.
std::int64_t Centavos(double valor) { return pl::Round(std::fabs(valor) * 100); }

std::string TextoCentroCusto(double codigo) { return pl::FloatToStr(codigo); }

std::string Data(pl::TDateTime data, std::string_view padrao) { return pl::FormatDateTime(padrao, data); }

pl::TDateTime DataDoLancamento(const TContabilizaLctCtb& lct, pl::TDateTime data) {
  return lct.DataLcto > 0 ? lct.DataLcto : data;
}

// Positions count from 1. For the letter E, the key "E0012" gives "0012" and so 12; a key that
// ends at the letter leaves an empty text and is refused.
int CodigoDaChave(std::string_view leiaute, const TContabilizaLctCtb& lct, char letra) {
  const int p = pl::Pos(std::string(1, letra), lct.Chave);
  if (p == 0) return 0;
  const std::string parte = pl::Copy(lct.Chave, p + 1, 4);
  int codigo = 0;
  if (!pl::TryStrToInt(parte, codigo))
    throw pl::Exception("Leiaute " + std::string(leiaute) + ", " + DescreverLcto(lct) + ": \"" + parte +
                        "\", depois de \"" + std::string(1, letra) +
                        "\" na chave, não é um número. Arquivo não gerado.");
  return codigo;
}

int EmpresaDoNomeArq(const std::string& nomeArq) {
  const std::string nome = std::filesystem::path(pl::NormalizarCaminho(nomeArq)).filename().string();
  return pl::StrToIntDef(pl::Copy(nome, 1, 4), 0);
}

}  // namespace txtctb
