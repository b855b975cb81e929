// The layouts Datasul, Logix, PROSYST, CNPAPOLLO, FIATNET, OUTROSSP, MAXICOM
// and RM Saldus.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;
using pl::Space;

namespace {

// The account a layout writing one account per line puts on it: the debit
// account (the credit one for a negative value) unless it is below 1.
struct TnContaRegistro {
  std::int64_t Conta;
  bool Debito;  // the record account is the debit account
};
TnContaRegistro ContaRegistro(const TContabilizaLctCtb& e) {
  if (e.ValorLcto >= 0) {
    if (e.ContaDebito >= 1) return {e.ContaDebito, true};
    return {e.ContaCredito, false};
  }
  if (e.ContaCredito >= 1) return {e.ContaCredito, false};
  return {e.ContaDebito, true};
}

// The complement cleaned and made exactly `largura` characters.
std::string Complemento512(const TContabilizaLctCtb& e) {
  return pl::ExcluiAcentosFuncao(pl::PreencherDireita(pl::StringReplace(e.ComplHist, "\r\n", "||"), 512));
}

// "###########0.00" (or with more room) with every "," made ".".
std::string ComPonto(const std::string& padrao, double valor) {
  return pl::StringReplace(pl::FormatFloat(padrao, valor), ",", ".");
}

}  // namespace

void TkivOGerarArqTxtCtb::GerarArquivosDATASUL(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s, int tipo,
                                               const std::string& nomeArq) {
  static constexpr std::string_view L = "Datasul";
  TnLinha cab(L, nullptr);
  cab << "L" << Space(5) << Data(data, "ddmmyyyy") << Space(58);
  cab.Esq("documento", docto, 3);
  cab << Space(85);
  cab.Gravar(s);
  const int empresa = tipo == 35 ? EmpresaDoNomeArq(nomeArq) : 0;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const std::string complHist = Complemento512(e);
    const TnContaRegistro r = ContaRegistro(e);
    std::string conta = std::to_string(r.Conta);
    if (tipo == 35)
      if (auto c = Consultas().ContaPlano(empresa, r.Conta)) conta = pl::Copy(c->second, 1, 17);
    auto linha = [&](const char* lado, double valor) {
      TnLinha ln(L, &e);
      ln << "E" << Space(5) << lado;
      ln.Esq("conta", conta, 17);
      ln << Space(8);
      ln.Esq("histórico", e.CodigoHist, 3);
      ln << Space(2);
      ln.Esq("valor", Centavos(valor), 15);
      ln.Txt(complHist, 40);
      ln << Space(51);
      ln.Esq("conta", conta, 17);
      ln << Space(10);
      ln.Gravar(s);
    };
    if (e.Count() == 0) {
      linha(r.Debito ? "1" : "2", e.ValorLcto);
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      linha(Natureza(e, g) == 1 ? "1" : "2", g.ValorLcto);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosLOGIX(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                             Stream& s, int tipo, int codigoEmpresa) {
  if (codigoEmpresa == 0) throw pl::Exception("Código da empresa inválido.");
  std::vector<TnRelacaoLogix> relacao;
  if (tipo == 23) {
    relacao = Consultas().RelacaoLogix(codigoEmpresa);
    if (relacao.empty())
      throw pl::Exception(
          "Relacionamento das contas contábeis Tovaris -> Logix não encontrado.\r\nAcesse: [Utilitários/Integração "
          "Sistemas Ponto/Relacionamentos/Configuração Logix] e faça o relacionamento.");
  }
  // The relation row of the account and cost centre; without a cost centre,
  // the account's row of the smallest cost centre.
  auto destino = [&](std::int64_t conta, const double* cc) -> const std::string* {
    const TnRelacaoLogix* achado = nullptr;
    for (const TnRelacaoLogix& r : relacao) {
      if (r.ContaCtb != conta || (cc && r.CodigoCentroCusto != *cc)) continue;
      if (!achado || r.CodigoCentroCusto < achado->CodigoCentroCusto) achado = &r;
    }
    return achado ? &achado->CodigoDestino : nullptr;
  };
  const std::string prefixo = pl::Copy(docto, 1, 2) + "|" + pl::Copy(docto, 3, 3) + "|" +
                              pl::UpperCase(pl::Copy(docto, 6, 3)) + "|" +
                              pl::FormatDateTime("dd/mm/yyyy", pl::DataAtual()) + "|";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = pl::Trim(pl::Copy(Complemento(e), 1, 50));
    auto linha = [&](const std::string& conta, const char* lado, double valor) {
      TnLinha ln("Logix", &e);
      ln << prefixo << pl::Trim(conta) << "|" << lado << "|" << Data(DataDoLancamento(e, data), "dd/mm/yyyy") << "|"
         << pl::Trim(ConverteValor(std::fabs(valor), true)) << "|0|" << std::to_string(e.CodigoHist) << "|"
         << complHist << "|N|00|00|00|00|0|";
      ln.Gravar(s);
    };
    if (e.Count() == 0) {
      const bool debito = l.Debito != 0;
      const std::int64_t conta = debito ? l.Debito : l.Credito;
      if (tipo == 23) {
        if (const std::string* d = destino(conta, nullptr)) linha(*d, debito ? "D" : "C", e.ValorLcto);
      } else {
        linha(std::to_string(conta), debito ? "D" : "C", e.ValorLcto);
      }
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      const char* lado = Natureza(e, g) == 1 ? "D" : "C";
      if (tipo == 23) {
        if (const std::string* d = destino(l.Debito, &g.CodigoCentroCusto)) linha(*d, lado, g.ValorLcto);
        if (const std::string* d = destino(l.Credito, &g.CodigoCentroCusto)) linha(*d, lado, g.ValorLcto);
      } else {
        if (l.Debito > 0) linha(std::to_string(l.Debito), lado, g.ValorLcto);
        if (l.Credito > 0) linha(std::to_string(l.Credito), lado, g.ValorLcto);
      }
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosPROSYST(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "PROSYST";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const std::string complHist = pl::StringReplace(Complemento512(e), ";", " ");
    const TnContaRegistro r = ContaRegistro(e);
    auto linha = [&](double valor, double cc, const char* lado) {
      TnLinha ln(L, &e);
      ln.Esq("documento", pl::Copy(docto, 1, 3), 3) << ";" << Data(DataDoLancamento(e, data), "yyyymmdd") << ";0;";
      ln.Esq("conta", r.Conta, 5) << ";";
      ln.Esq("centro de custo", TextoCentroCusto(cc), 5) << ";" << lado << ";"
                                                         << pl::FormatFloat("000000.00", valor) << ";";
      ln.Txt(complHist, 80);
      ln.Gravar(s);
    };
    if (e.Count() == 0) {
      linha(e.ValorLcto, 0, r.Debito ? "1" : "2");
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      linha(g.ValorLcto, g.CodigoCentroCusto, Natureza(e, g) == 1 ? "1" : "2");
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosCNPAPOLLO(const std::string& docto, pl::TDateTime data,
                                                 const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "CNPAPOLLO";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const std::string complHist =
        pl::ExcluiAcentosFuncao(pl::PreencherDireita(pl::StringReplace(e.ComplHist, "\r\n", ""), 40));
    // Writes one line; the cents it wrote (its amount has no sign).
    auto linha = [&](bool debito, std::int64_t conta, double centroCusto, double valor) {
      const std::string centavos = pl::LimparStrToAlphaNumeric(pl::FormatFloat("000000.00", valor));
      TnLinha ln(L, &e);
      ln << "00";
      ln.Esq("documento", pl::Copy(docto, 1, 4), 4);
      ln.Esq("estabelecimento", e.CodigoEstab, 3);
      ln << "00";
      ln.Dir("conta", std::to_string(conta), 15);
      ln.Esq("centro de custo", TextoCentroCusto(centroCusto), 5);
      ln << std::string(16, '0') << Data(DataDoLancamento(e, data), "yyyymmdd") << (debito ? "D" : "C");
      ln.Txt(pl::Copy(docto, 11, 15), 15);
      ln.Esq("valor", centavos, 15);
      ln.Esq("documento", pl::Copy(docto, 5, 6), 6);
      ln.Txt(complHist, 40);
      ln.Gravar(s);
      return std::stoll(centavos);
    };
    // One line per cost-centre part, of the account of its own nature. A
    // side the parts do not give (the bank or the taxes payable of an
    // expense split by cost centre; both sides of an entry without parts)
    // is the entry's counterpart: one line of that account, cost centre 0,
    // with the cents of the other side's lines, so debits equal credits.
    std::int64_t centavos[2] = {0, 0};  // debit, credit
    bool comPartes[2] = {false, false};
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      const bool debito = g.NaturLcto >= 0;
      centavos[debito ? 0 : 1] += linha(debito, debito ? e.ContaDebito : e.ContaCredito, g.CodigoCentroCusto,
                                        g.ValorLcto);
      comPartes[debito ? 0 : 1] = true;
    }
    const std::int64_t contas[2] = {e.ContaDebito, e.ContaCredito};
    for (int lado = 0; lado < 2; ++lado) {
      if (comPartes[lado] || contas[lado] < 1) continue;
      const int outro = 1 - lado;
      const double valor = comPartes[outro] ? static_cast<double>(centavos[outro]) / 100.0 : e.ValorLcto;
      linha(lado == 0, contas[lado], 0, valor);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosFIATNET(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "FIATNET";
  // The classifications come from the chart of the host's active company.
  const int empresaAtiva = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  auto classif = [&](std::int64_t conta) -> std::string {
    if (conta == 0) return "0";
    std::string c;
    if (auto p = Consultas().ContaPlano(empresaAtiva, conta)) c = p->first;
    if (c.empty()) c = "0";
    return pl::LimparStrToInteger(c, "0");
  };
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string deb = classif(l.Debito), cre = classif(l.Credito);
    const std::string complHist = Complemento(e);
    auto linha = [&](double valor, const std::string& cc) {
      auto campoCC = [&](const std::string& classifLado) {
        return pl::Trim(classifLado) == "0" ? std::string("000000") : cc;
      };
      TnLinha ln(L, &e);
      ln << "FP" << Space(8);
      ln.Esq("documento", pl::Copy(docto, 1, 2), 2);
      ln.Esq("estabelecimento", e.CodigoEstab, 3);
      ln.Txt(deb, 20);
      ln.Dir("centro de custo débito", campoCC(deb), 10);
      ln << Space(17);
      ln.Txt(cre, 20);
      ln.Dir("centro de custo crédito", campoCC(cre), 10);
      ln << Space(25);
      ln.Esq("histórico", e.CodigoHist, 4);
      ln.Txt(complHist, 250);
      ln << Data(DataDoLancamento(e, data), "dd/mm/yyyy") << Space(30);
      ln.Esq("valor", pl::FormatFloat("###########0.00", valor), 18, " ");
      ln << Space(54);
      ln.Gravar(s);
    };
    auto textoCC = [&](const std::string& cc) {
      if (pl::Length(cc) > 6) TnLinha(L, &e).Esq("centro de custo", cc, 6);  // refused
      return pl::PreencherEsquerda(cc, 6, "0");
    };
    if (e.Count() == 0) {
      linha(e.ValorLcto, textoCC(""));
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      linha(g.ValorLcto, textoCC(TextoCentroCusto(g.CodigoCentroCusto)));
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosOUTROSSP(const std::string& docto, pl::TDateTime data,
                                                const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "OUTROSSP";
  int numero = 1;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string hist = pl::ExcluiAcentosFuncao(
        pl::StringReplace(Consultas().DescrHistorico(e.CodigoHist).value_or(""), "[Dictexto]", "") +
        pl::StringReplace(e.ComplHist, "\r\n", "||"));
    auto linha = [&](double valor, const std::string& cc) {
      TnLinha ln(L, &e);
      ln << "LC1";
      ln.Esq("número da linha", numero, 5);
      ln << "   1" << Data(DataDoLancamento(e, data), "ddmmyyyy");
      ln.Txt(pl::Copy(docto, 1, 10), 10);
      ln << Space(38);
      ln.Esq("conta débito", l.Debito, 5);
      ln << Space(14);
      ln.Esq("centro de custo", cc, 5, " ");
      ln.Esq("conta crédito", l.Credito, 5);
      ln << Space(14);
      ln.Esq("centro de custo", cc, 5, " ");
      ln.Esq("valor", ComPonto("###########0.00", valor), 16, " ");
      ln << pl::Copy(hist, 1, 240);
      ln.Gravar(s);
      ++numero;
    };
    if (e.Count() == 0) {
      linha(e.ValorLcto, "");
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      linha(g.ValorLcto, g.CodigoCentroCusto > 0 ? TextoCentroCusto(g.CodigoCentroCusto) : "");
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosMAXICOM(pl::TDateTime data, const TContabiliza& itens, Stream& s) {
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    auto linha = [&](double valor, const std::string& cc) {
      TnLinha ln("MAXICOM", &e);
      ln << std::to_string(e.CodigoEstab) << ",," << Data(DataDoLancamento(e, data), "ddmmyyyy") << "," << std::to_string(l.Debito) << ","
         << std::to_string(l.Credito) << "," << ComPonto("###########0.00", valor) << ","
         << std::to_string(e.CodigoHist) << ",\"" << complHist << "\"";
      if (!cc.empty()) ln << "," << cc;
      ln.Gravar(s);
    };
    if (e.Count() == 0) {
      linha(e.ValorLcto, "");
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      linha(g.ValorLcto, g.CodigoCentroCusto > 0 ? TextoCentroCusto(g.CodigoCentroCusto) : "");
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosRMSaldus(const std::string& docto, pl::TDateTime data,
                                                const TContabiliza& itens, Stream& s) {
  (void)docto;  // not part of the layout
  static constexpr std::string_view L = "RM Saldus";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    TnLinha ln(L, &e);
    ln << "000001" << Data(DataDoLancamento(e, data), "ddmmyyyy") << "00000000";
    ln.Dir("conta débito", e.ContaDebito > 0 ? std::to_string(e.ContaDebito) : "", 20);
    ln.Dir("conta crédito", e.ContaCredito > 0 ? std::to_string(e.ContaCredito) : "", 20);
    ln << Space(20);
    ln.Esq("valor", ComPonto("#############0.00", e.ValorLcto), 18, " ");
    ln.Esq("histórico", e.CodigoHist, 8, " ");
    ln.Txt(e.ComplHist, 250);
    ln.Esq("estabelecimento", e.CodigoEstab, 10);
    ln << Space(25) << Data(DataDoLancamento(e, data), "ddmmyyyy") << pl::PreencherEsquerda("00.0000", 18);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      ln.Dir("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 20);
      const double valor = Natureza(e, g) == 1 ? g.ValorLcto : -g.ValorLcto;
      ln.Esq("valor do centro de custo", ComPonto("#############0.00", valor), 18, " ");
    }
    ln.Gravar(s);
  }
}
