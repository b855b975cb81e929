// The fixed-width layouts Strategya, Datacel, PH, Microcel, Pontes, NovaEra,
// SAP, Seprocom and Prodesys.
#include <cmath>

#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;

void TkivOGerarArqTxtCtb::GerarArquivosStrategya(const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Strategya";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const int tabela = CodigoDaChave(L, e, 'C');
    TnLinha ln(L, &e);
    ln.Esq("estabelecimento", e.CodigoEstab, 3);
    ln.Esq("local contábil", e.CodigoLocalCtb, 2);
    ln.Esq("tabela contábil", tabela, 4);
    if (auto nome = Consultas().NomeTabelaCtb(tabela)) ln.Txt(*nome, 30);
    ln.Esq("valor", Centavos(e.ValorLcto), 11);
    ln.Gravar(s);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosDatacel(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Datacel";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    ln.Esq("estabelecimento", e.CodigoEstab, 4) << "," << pl::Copy(docto, 1, 6) << "," << Data(DataDoLancamento(e, data), "ddmmyyyy")
                                                 << ",";
    ln.Esq("local contábil", e.CodigoLocalCtb, 8) << ",";
    ln.Esq("conta crédito", l.Credito, 18) << ",";
    ln.Esq("conta débito", l.Debito, 18) << ",";
    ln.Esq("valor", Centavos(e.ValorLcto), 15) << ",";
    ln.Esq("histórico", e.CodigoHist, 4) << "," << Complemento(e);
    ln.Gravar(s);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosPH(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                          Stream& s) {
  static constexpr std::string_view L = "PH";
  const std::int64_t numeroDocto = pl::StrToInt64Def(pl::Trim(docto), 0);
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    std::int64_t contra = 0;
    if ((l.Debito == 0) != (l.Credito == 0)) {
      const std::int64_t presente = l.Debito != 0 ? l.Debito : l.Credito;
      contra = numeroDocto == presente ? 0 : numeroDocto;
    }
    TnLinha ln(L, &e);
    ln << Data(DataDoLancamento(e, data), "ddmmyyyy");
    ln.Esq("conta débito", l.Debito, 8);
    ln.Esq("conta crédito", l.Credito, 8);
    ln.Esq("valor", ConverteValor(std::fabs(e.ValorLcto), true), 17);
    ln.Esq("histórico", e.CodigoHist, 8);
    ln.Txt(Complemento(e), 64);
    ln << "001001000000";
    ln.Esq("contrapartida", contra, 8);
    ln << Data(data, "yyyymm") << pl::Space(12);
    ln.Gravar(s);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosMicrocel(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Microcel";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      TnLinha ln(L, &e);
      ln << Data(DataDoLancamento(e, data), "ddmmyyyy") << ";";
      ln.Esq("conta débito", l.Debito, 5) << ";";
      ln.Esq("conta crédito", l.Credito, 5) << ";";
      ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 5) << ";";
      ln << pl::FormatFloat("000000.00", p.Valor) << ";";
      ln.Esq("histórico", e.CodigoHist, 3);
      ln.Gravar(s);
    });
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosPontes(const std::string& docto, pl::TDateTime data,
                                              const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Pontes";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      TnLinha ln(L, &e);
      ln << "00";
      ln.Esq("documento", docto, 4);
      ln.Esq("estabelecimento", e.CodigoEstab, 3);
      ln << "00";
      ln.Dir("conta débito", std::to_string(l.Debito), 15);
      ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 5);
      ln << std::string(16, '0') << Data(DataDoLancamento(e, data), "yyyymmdd") << "D";
      ln.Dir("conta crédito", std::to_string(l.Credito), 15);
      ln.Esq("valor", Centavos(p.Valor), 15);
      ln.Esq("histórico", e.CodigoHist, 6);
      ln.Txt(complHist, 40);
      ln.Gravar(s);
    });
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosNovaEra(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "NovaEra";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      auto linha = [&](std::int64_t conta, const char* lado) {
        TnLinha ln(L, &e);
        ln << "1";
        ln.Esq("estabelecimento", e.CodigoEstab, 1, " ");
        ln << " 6" << Data(DataDoLancamento(e, data), "yyyymmdd");
        ln.Esq("conta", conta, 6, " ");
        ln.Esq("histórico", e.CodigoHist, 3, " ");
        ln << lado;
        ln.Esq("valor", ConverteValor(std::fabs(p.Valor), true), 17, " ");
        ln.Txt(complHist, 300);
        ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 3, " ");
        ln.Gravar(s);
      };
      if (LadoDebito(p.Natur, l.Debito)) linha(l.Debito, "D");
      if (LadoCredito(p.Natur, l.Credito)) linha(l.Credito, "C");
    });
  }
}

namespace {

std::string TituloSAP(int codigoTipoCalc, pl::TDateTime data) {
  std::string tipo;
  switch (codigoTipoCalc) {
    case 7: tipo = "Complem."; break;
    case 8: tipo = "Ad.Sal."; break;
    case 10: tipo = "Lucro"; break;
    case 20: tipo = "13º Ad."; break;
    case 21: tipo = "13º Sal."; break;
    default: tipo = "Mensal"; break;
  }
  std::string t = "Fl.Pgto." + tipo + " " + pl::FormatDateTime("mm", data) + "/" + pl::FormatDateTime("yyyy", data);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

}  // namespace

void TkivOGerarArqTxtCtb::GerarArquivosSAP(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                           Stream& s, int codigoTipoCalc) {
  static constexpr std::string_view L = "SAP";
  TnLinha cab(L, nullptr);
  cab << Data(data, "ddmmyyyy") << pl::Copy(docto, 1, 6) << Data(data, "ddmmyyyy") << "BRL" << "FOLHA PAGAMENTO ";
  cab.Txt(TituloSAP(codigoTipoCalc, data), 25);
  cab.Gravar(s);
  const std::string refDocto = pl::Copy(docto, 3, 6);
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      auto linha = [&](std::int64_t conta, const char* chave) {
        TnLinha ln(L, &e);
        ln << chave;
        ln.Esq("conta", conta, 5);
        ln.Esq("valor", ConverteValor(std::fabs(p.Valor), true), 15);
        if (p.CentroCusto == 0) {
          ln << pl::Space(10);
        } else {
          ln << refDocto;
          ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 6);
        }
        ln.Txt(complHist, 50);
        ln.Gravar(s);
      };
      if (LadoDebito(p.Natur, l.Debito)) linha(l.Debito, "40");
      if (LadoCredito(p.Natur, l.Credito)) linha(l.Credito, "50");
    });
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosSeprocom(const std::string& docto, pl::TDateTime data,
                                                const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Seprocom";
  int contador = 0;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      ++contador;
      const std::string cc = TextoCentroCusto(p.CentroCusto);
      TnLinha ln(L, &e);
      ln << pl::Copy(docto, 1, 6);
      ln.Esq("sequência", contador, 3);
      ln << Data(DataDoLancamento(e, data), "ddmmyyyy");
      ln.Esq("conta débito", l.Debito, 13);
      ln.Esq("centro de custo débito", LadoDebito(p.Natur, l.Debito) ? cc : "0", 3);
      ln.Esq("conta crédito", l.Credito, 13);
      ln.Esq("centro de custo crédito", LadoCredito(p.Natur, l.Credito) ? cc : "0", 3);
      ln.Esq("valor", Centavos(p.Valor), 12);
      ln.Txt(complHist, 80);
      ln.Gravar(s);
    });
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosProdesys(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Prodesys";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      auto linha = [&](std::int64_t conta, const char* lado) {
        TnLinha ln(L, &e);
        ln.Esq("conta", conta, 11);
        ln << Data(DataDoLancamento(e, data), "yymmdd") << std::string(13, '0');
        ln.Esq("estabelecimento", e.CodigoEstab, 6);
        ln << std::string(12, '0');
        ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 11);
        ln << std::string(7, '0');
        ln.Txt(complHist, 40);
        ln << lado;
        ln.Esq("valor", Centavos(p.Valor), 13);
        ln << pl::Space(13) << std::string(13, '0');
        ln.Gravar(s);
      };
      if (LadoDebito(p.Natur, l.Debito)) linha(l.Debito, "D ");
      if (LadoCredito(p.Natur, l.Credito)) linha(l.Credito, "C ");
    });
  }
}
