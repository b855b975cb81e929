// Tovaris and the delimited layouts Sysmo, NM, Ford, LASA and WK.
#include <cmath>

#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;

namespace {

std::string Aspas(const std::string& texto) { return "\"" + texto + "\""; }

std::string NumOuVazio(std::int64_t n) { return n == 0 ? std::string() : std::to_string(n); }

}  // namespace

void TkivOGerarArqTxtCtb::GerarArquivosTovaris(pl::TDateTime data, const TContabiliza& itens, Stream& s, int tipo,
                                               const std::string& nomeArq) {
  static constexpr std::string_view L = "Tovaris";
  const int empresa = (tipo == 34 || tipo == 39) ? EmpresaDoNomeArq(nomeArq) : 0;
  auto classifConta = [&](std::int64_t conta) {
    auto c = Consultas().ContaPlano(empresa, conta);
    if (!c) return pl::Space(30) + "," + pl::Space(30) + ",";
    return pl::PreencherDireita(c->first, 30) + "," + pl::PreencherDireita(c->second, 30) + ",";
  };
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    if (tipo == 2) ln.Esq("inscrição federal", e.InscrFederal, 14, " ") << ",";
    if (tipo == 63) ln << "YY,";
    if (tipo == 34) {
      std::int64_t local = e.CodigoLocalCtb;
      if (local == 0) local = Consultas().LocalCtbOutraEmp(empresa, e.CodigoOutEmp);
      ln << pl::Copy(Consultas().NomeLocalCtb(empresa, local).value_or(""), 1, 3);
    } else {
      ln.Esq("estabelecimento", e.CodigoEstab, e.CodigoEstab <= 99 ? 2 : 3, " ");
    }
    ln << "," << Data(DataDoLancamento(e, data), "ddmmyyyy") << ",";
    ln.Esq("conta débito", l.Debito, 10, " ") << ",";
    if (tipo == 39) ln << classifConta(l.Debito);
    ln.Esq("conta crédito", l.Credito, 10, " ") << ",";
    if (tipo == 39) ln << classifConta(l.Credito);
    ln.Esq("valor", ConverteValor(std::fabs(e.ValorLcto), true), 14, " ") << ",";
    ln.Esq("histórico", e.CodigoHist, 5, " ") << "," << Aspas(Complemento(e));
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc(L, &e);
      lc << (tipo == 63 ? "XX," : "XX;") << (Natureza(e, g) == 1 ? "D" : "C") << ",";
      lc.Esq("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 10, " ") << ",";
      if (tipo == 39) {
        auto c = Consultas().ClassifCentroCusto(empresa, g.CodigoCentroCusto);
        lc << (c ? pl::PreencherDireita(*c, 30) : pl::Space(30)) << ",";
      }
      lc.Esq("valor do centro de custo", ConverteValor(std::fabs(g.ValorLcto), true), 14, " ");
      lc.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosSysmo(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln("Sysmo", &e);
    ln << Data(DataDoLancamento(e, data), "ddmmyyyy") << "," << std::to_string(l.Debito) << "," << std::to_string(l.Credito) << ","
       << ConverteValor(std::fabs(e.ValorLcto), true) << "," << std::to_string(e.CodigoHist) << ","
       << Aspas(Complemento(e));
    ln.Gravar(s);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosNM(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "NM";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    ln << Data(DataDoLancamento(e, data), "ddmmyyyy") << "," << NumOuVazio(l.Debito) << "," << NumOuVazio(l.Credito) << ",";
    ln.Esq("valor", ConverteValor(std::fabs(e.ValorLcto), true), 15) << ",";
    ln.Esq("histórico", e.CodigoHist, 4) << "," << Aspas(Complemento(e));
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc(L, &e);
      lc << "30;" << (Natureza(e, g) == 1 ? "D" : "C") << ",";
      lc.Esq("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 9) << ",";
      lc.Esq("valor do centro de custo", ConverteValor(std::fabs(g.ValorLcto), true), 14);
      lc.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosFord(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                            Stream& s) {
  static constexpr std::string_view L = "Ford";
  const bool comComplemento = pl::UpperCase(pl::Trim(docto)) == "COMPLEMENTO";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const int empresa = CodigoDaChave(L, e, 'E');
    const std::string nomeLocal = Consultas().NomeLocalCtb(empresa, e.CodigoLocalCtb).value_or("");
    const std::string sufixo = (e.CodigoLocalCtb != 0 && e.NivelLctoConta == 1) ? pl::Copy(nomeLocal, 1, 3) : "";
    auto coluna = [&](std::int64_t conta) {
      if (conta == 0) return std::string("0");
      return std::to_string(conta) + sufixo + (e.Count() > 0 ? "999" : "");
    };
    const std::string cauda = comComplemento ? " " + Aspas(Complemento(e)) : "";
    const std::string inicio = std::to_string(e.CodigoEstab) + " " + Data(DataDoLancamento(e, data), "ddmmyyyy");
    // The accounts keep their columns whatever the sign, so the amount keeps
    // its sign: an absolute amount would post a negative entry reversed.
    TnLinha ln(L, &e);
    ln << inicio << " " << coluna(e.ContaDebito) << " " << coluna(e.ContaCredito) << " "
       << ConverteValor(e.ValorLcto, false) << " " << std::to_string(e.CodigoHist) << cauda;
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc(L, &e);
      lc << inicio << " 0 " << TextoCentroCusto(g.CodigoCentroCusto) << " " << ConverteValor(g.ValorLcto, false)
         << " " << std::to_string(e.CodigoHist) << cauda;
      lc.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosLASA(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "LASA";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    ln.Esq("inscrição federal", e.InscrFederal, 14, " ") << ",";
    ln.Esq("outra empresa", e.CodigoOutEmp, 2, " ") << "," << Data(DataDoLancamento(e, data), "ddmmyyyy") << ",";
    ln.Esq("conta débito", l.Debito, 10, " ") << ",";
    ln.Esq("conta crédito", l.Credito, 10, " ") << ",";
    ln.Esq("valor", ConverteValor(std::fabs(e.ValorLcto), true), 14, " ") << ",";
    ln.Esq("histórico", e.CodigoHist, 5, " ") << "," << Aspas(Complemento(e));
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc(L, &e);
      lc << "XX;" << (Natureza(e, g) == 1 ? "D" : "C") << ",";
      lc.Esq("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 10, " ") << ",";
      lc.Esq("valor do centro de custo", ConverteValor(std::fabs(g.ValorLcto), true), 14, " ");
      lc.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosWK(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln("WK", &e);
    ln << Data(DataDoLancamento(e, data), "dd/mm/yy") << "," << std::to_string(l.Debito) << "," << std::to_string(l.Credito) << ","
       << ConverteValor(std::fabs(e.ValorLcto), true) << "," << std::to_string(e.CodigoHist) << ","
       << Aspas(Complemento(e));
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc("WK", &e);
      lc << TextoCentroCusto(g.CodigoCentroCusto) << "," << ConverteValor(std::fabs(g.ValorLcto), true);
      lc.Gravar(s);
    }
  }
}
