/*
 * Brings the stored INSS and FGTS charges of a competence into line, to the cent, with the charge
 * on each group's total base. Both kinds take the same path: a query lists the charge rows of the
 * selected companies, Processar sorts them into groups by a text key, Ratear sets each row's
 * target in whole cents, and rows that differ are corrected in one block of updates.
 * PeriodosReescritos gathers the employee periods touched by both kinds, for the caller to read
 * afterwards.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronalArredondamento.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

using namespace pl;

namespace {

// Seventeen significant digits give each distinct double its own text, so rows share a group only
// when their rates are the same stored number.
std::string Exato(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

// The group a row of either list belongs to; an INSS group is of one
// apuração (the month's or the 13th's).
std::string ChaveGrupo(TnClientDataSet& ds, bool fgts) {
  // The '|' keeps neighbouring numbers from running together: without it tax 1 with variation 12
  // and tax 11 with variation 2 would both read 112.
  std::string k = std::to_string(ds.FieldByName("CODIGOEMPRESA")->AsInteger()) + '|' +
                  Exato(DateOf(ds.FieldByName("COMPETPERAPUR")->AsDateTime())) + '|' +
                  std::to_string(ds.FieldByName("CODIGOIMPOSTO")->AsInteger()) + '|' +
                  std::to_string(ds.FieldByName("VARIACAOIMPOSTO")->AsInteger()) + '|';
  if (!fgts) k += std::to_string(ds.FieldByName("INDAPURACAO")->AsInteger()) + '|';
  k += ds.FieldByName("AGRUPADOR")->AsString() + '|';
  if (fgts) k += ds.FieldByName("TIPOPERIODO")->AsString() + '|';
  k += Exato(ds.FieldByName("ALIQUOTA")->AsFloat()) + '|' + Exato(ds.FieldByName("FATOR")->AsFloat());
  return k;
}

// One charge row during the apportioning. Calculo is its own charge and Alvo the cents it must end
// with; the integers from Origem on identify the row for the update and break ties. Pessoa is a
// contract, or a third party when Terceiro is set.
struct TLinha {
  double Valor = 0;
  long long Base = 0, Calculo = 0, Alvo = 0;  // cents
  bool Terceiro = false;
  int Origem = 0, Imposto = 0, Variacao = 0, Empresa = 0, Periodo = 0, Pessoa = 0, Ind = 0, Regra = 0, Seq = 0;
  TDateTime Compet = 0;
};

// Whole cents make the sums and comparisons exact. llround is needed because 1.15 * 100 lies just
// under 115 in a double and a plain cast would give 114.
long long Centavos(double v) { return std::llround(RoundValor(v, 2) * 100); }

// The charge of a row on its own base, to the cent, with the sign its
// value was written with (a rule's discounting incidence).
long long CalculoDaLinha(double base, double aliquota, double fator, double valor) {
  // Rate and factor are both percentages, hence the 10000: base 333.33 at rate 8 and factor 100
  // gives 26.6664, so 2667 cents. A stored value of 0 tells no sign, and the computed one is kept.
  const long long c = Centavos(aliquota * fator * base / 10000);
  return (valor < 0) != (c < 0) && valor != 0 ? -c : c;
}

// The group's charge: the rate on its summed base, truncated to the cent.
long long CalculoDoGrupo(long long base, double aliquota, double fator) {
  // Rounding to six decimals first keeps binary noise just below an exact cent from costing that
  // cent. A base of 99999 cents at rate 8 and factor 100 gives 79.9992, truncated to 7999 cents.
  return std::llround(TruncateValor(RoundValor(aliquota * fator * (static_cast<double>(base) / 100) / 10000, 6), 2) *
                      100);
}

// Each row's value from the stored bases of the group alone: its own charge,
// and the group's difference to the charge on its total spread cent by
// cent, largest charges first (ties by contract and key), so that any
// order of runs over the same bases gives the same cents.
void Ratear(std::vector<TLinha>& g, double aliquota, double fator) {
  long long base = 0, soma = 0;
  for (TLinha& l : g) {
    base += l.Base;
    soma += l.Calculo;
  }
  // The ties are broken by the row's key so that the result does not depend on the order in which
  // the query delivered the rows.
  std::stable_sort(g.begin(), g.end(), [](const TLinha& a, const TLinha& b) {
    if (a.Calculo != b.Calculo) return a.Calculo > b.Calculo;
    return std::tie(a.Origem, a.Pessoa, a.Periodo, a.Ind, a.Regra, a.Seq) <
           std::tie(b.Origem, b.Pessoa, b.Periodo, b.Ind, b.Regra, b.Seq);
  });
  // Three rows of base 333.33 at rate 8 have 2667 cents each, 8001 together, against 7999 for the
  // group. The difference is -2, so the first two in order lose a cent: 2666, 2666, 2667.
  const long long diferenca = CalculoDoGrupo(base, aliquota, fator) - soma;
  const long long n = diferenca < 0 ? -diferenca : diferenca;
  const long long passo = diferenca < 0 ? -1 : 1;
  const long long tamanho = static_cast<long long>(g.size());
  for (long long i = 0; i < tamanho; ++i) {
    // A difference larger than the group goes round more than once: 5 cents over 3 rows gives 2, 2
    // and 1.
    const long long vezes = i < n ? n / tamanho + (i < n % tamanho ? 1 : 0) : 0;
    g[static_cast<std::size_t>(i)].Alvo = g[static_cast<std::size_t>(i)].Calculo + passo * vezes;
  }
}

}  // namespace

// `passo` is the signed correction in currency, not the new value. The values fill the library's
// text by position, so their order must follow that text.
std::string TArredondamentoEncargos::PegarUpdateCalculoEncargos(double passo, int imposto, int variacao,
                                                                TDateTime compet, int empresa, int periodo,
                                                                int contrato, int indApuracao, int regra, int seq) {
  return Format(SQLCalculoPatronal().GetSQLUpdateCalculoEncargos(),
                {ValorParaSQL(passo, kTipoCampoReal), ValorParaSQL(std::to_string(imposto), kTipoCampoTexto),
                 ValorParaSQL(std::to_string(variacao), kTipoCampoTexto), DataParaSQL(compet),
                 InteiroParaSQL(empresa), InteiroParaSQL(periodo), InteiroParaSQL(contrato),
                 InteiroParaSQL(indApuracao), InteiroParaSQL(regra), InteiroParaSQL(seq)});
}

// The third party's code stands where the employee form has period and contract.
std::string TArredondamentoEncargos::PegarUpdateTerceiroPgtoEncargos(double passo, int imposto, int variacao,
                                                                     TDateTime compet, int empresa, int terceiro,
                                                                     int indApuracao, int regra, int seq) {
  return Format(SQLCalculoPatronal().GetSQLUpdateTerceiroPgtoEncargos(),
                {ValorParaSQL(passo, kTipoCampoReal), ValorParaSQL(std::to_string(imposto), kTipoCampoTexto),
                 ValorParaSQL(std::to_string(variacao), kTipoCampoTexto), DataParaSQL(compet),
                 InteiroParaSQL(empresa), InteiroParaSQL(terceiro), InteiroParaSQL(indApuracao),
                 InteiroParaSQL(regra), InteiroParaSQL(seq)});
}

void TArredondamentoEncargos::ArredondarValoresImpostos() {
  ArredondarINSS();
  ArredondarFGTS();
}

namespace {
Variant ParametrosLista(TDateTime compet) {
  return Variant{Variant::FromDate(EndOfTheDay(EndOfTheMonth(compet))), Variant::FromDate(DateOf(compet))};
}
}  // namespace

// The list is cut by company and not by contract: a group with rows left out would have a smaller
// total base and so other cents.
void TArredondamentoEncargos::ArredondarINSS() {
  const std::string empresas = FilterInterval("CODIGOEMPRESA", Trim(Empresas), tiNumeric, 0, false);
  auto detalhe = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosINSS(), {empresas}), ParametrosLista(Compet));
  ProcessarArredondamentoINSS(*detalhe);
}

void TArredondamentoEncargos::ArredondarFGTS() {
  const std::string empresas = FilterInterval("CODIGOEMPRESA", Trim(Empresas), tiNumeric, 0, false);
  auto detalhe = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosFGTS(), {empresas}), ParametrosLista(Compet));
  ProcessarArredondamentoFGTS(*detalhe);
}

void TArredondamentoEncargos::ProcessarArredondamentoINSS(TnClientDataSet& detalhe) {
  Processar(detalhe, false);
}

void TArredondamentoEncargos::ProcessarArredondamentoFGTS(TnClientDataSet& detalhe) {
  Processar(detalhe, true);
}

void TArredondamentoEncargos::Processar(TnClientDataSet& detalhe, bool fgts) {
  // Every row of each group of the competence, whatever run wrote it: a
  // group's cents are apportioned over all its rows each time.
  std::map<std::string, std::vector<TLinha>> linhas;
  std::map<std::string, std::pair<double, double>> taxas;  // rate, factor
  for (detalhe.First(); !detalhe.Eof(); detalhe.Next()) {
    TLinha l;
    l.Valor = detalhe.FieldByName("VALOR")->AsFloat();
    const double aliquota = detalhe.FieldByName("ALIQUOTA")->AsFloat();
    const double fator = detalhe.FieldByName("FATOR")->AsFloat();
    const double base = detalhe.FieldByName("BASECALCULO")->AsFloat();
    l.Base = Centavos(base);
    l.Calculo = CalculoDaLinha(base, aliquota, fator, l.Valor);
    // The FGTS list is taken as employee rows throughout, so ORIGEM is read for INSS alone.
    l.Origem = fgts ? 1 : detalhe.FieldByName("ORIGEM")->AsInteger();
    l.Terceiro = l.Origem != 1;
    l.Imposto = detalhe.FieldByName("CODIGOIMPOSTO")->AsInteger();
    l.Variacao = detalhe.FieldByName("VARIACAOIMPOSTO")->AsInteger();
    l.Compet = DateOf(detalhe.FieldByName("COMPETPERAPUR")->AsDateTime());
    l.Empresa = detalhe.FieldByName("CODIGOEMPRESA")->AsInteger();
    l.Periodo = detalhe.FieldByName("CODIGOPERCALCULO")->AsInteger();
    l.Pessoa = detalhe.FieldByName("PESSOA")->AsInteger();
    l.Ind = detalhe.FieldByName("INDAPURACAO")->AsInteger();
    l.Regra = detalhe.FieldByName("REGRA")->AsInteger();
    l.Seq = detalhe.FieldByName("SEQ")->AsInteger();
    const std::string chave = ChaveGrupo(detalhe, fgts);
    linhas[chave].push_back(l);
    taxas.emplace(chave, std::make_pair(aliquota, fator));
  }

  TnDMConexao* con = nDMConexao();
  if (con == nullptr) throw Exception("Sem conexão com o banco de dados.");
  con->StartTransaction(1);
  try {
    TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    if (FProgresso)
      FProgresso->ConfigurarProgressoParcial(static_cast<int>(linhas.size()),
                                             fgts ? "Executando arredondamentos FGTS" : "Executando arredondamentos");
    for (auto& [chave, g] : linhas) {
      const auto& [aliquota, fator] = taxas[chave];
      Ratear(g, aliquota, fator);
      for (const TLinha& l : g) {
        // Only a row whose stored cents differ from its share is written.
        const long long ajuste = l.Alvo - Centavos(l.Valor);
        if (ajuste == 0) continue;
        // Back to currency with its sign: target 2666 against 2667 stored gives -0.01.
        const double passo = static_cast<double>(ajuste) / 100;
        // A third party's row belongs to no payroll period, so it marks none here.
        if (!l.Terceiro) PeriodosReescritos.insert({l.Empresa, l.Periodo});
        bloco.AddCommand(l.Terceiro ? PegarUpdateTerceiroPgtoEncargos(passo, l.Imposto, l.Variacao, l.Compet,
                                                                      l.Empresa, l.Pessoa, l.Ind, l.Regra, l.Seq)
                                    : PegarUpdateCalculoEncargos(passo, l.Imposto, l.Variacao, l.Compet, l.Empresa,
                                                                 l.Periodo, l.Pessoa, l.Ind, l.Regra, l.Seq));
      }
      if (FProgresso) FProgresso->IncProgressoParcial();
    }
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    con->RollBack(1);
    throw;
  }
}
