#include "wagecore/employercontributions/nMoxOCalculoPatronalArredondamento.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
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

std::string Exato(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

// The group a row of either list belongs to; an INSS group is of one
// apuração (the month's or the 13th's).
std::string ChaveGrupo(TnClientDataSet& ds, bool fgts) {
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

struct TLinha {
  double Valor = 0;
  bool Terceiro = false;
  int Imposto = 0, Variacao = 0, Empresa = 0, Periodo = 0, Pessoa = 0, Ind = 0, Regra = 0, Seq = 0;
  TDateTime Compet = 0;
};

}  // namespace

std::string TArredondamentoEncargos::PegarUpdateCalculoEncargos(double passo, int imposto, int variacao,
                                                                TDateTime compet, int empresa, int periodo,
                                                                int contrato, int indApuracao, int regra, int seq) {
  return Format(SQLCalculoPatronal().GetSQLUpdateCalculoEncargos(),
                {ValorParaSQL(passo, kTipoCampoReal), ValorParaSQL(std::to_string(imposto), kTipoCampoTexto),
                 ValorParaSQL(std::to_string(variacao), kTipoCampoTexto), DataParaSQL(compet),
                 InteiroParaSQL(empresa), InteiroParaSQL(periodo), InteiroParaSQL(contrato),
                 InteiroParaSQL(indApuracao), InteiroParaSQL(regra), InteiroParaSQL(seq)});
}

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

void TArredondamentoEncargos::ArredondarINSS() {
  const std::string empresas = FilterInterval("CODIGOEMPRESA", Trim(Empresas), tiNumeric, 0, false);
  auto grupos = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosComDiferencaINSS(), {empresas}),
                            ParametrosLista(Compet));
  auto detalhe = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosINSS(), {empresas}), ParametrosLista(Compet));
  ProcessarArredondamentoINSS(*grupos, *detalhe);
}

void TArredondamentoEncargos::ArredondarFGTS() {
  const std::string empresas = FilterInterval("CODIGOEMPRESA", Trim(Empresas), tiNumeric, 0, false);
  auto grupos = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosComDiferencaFGTS(), {empresas}),
                            ParametrosLista(Compet));
  auto detalhe = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLEncargosFGTS(), {empresas}), ParametrosLista(Compet));
  ProcessarArredondamentoFGTS(*grupos, *detalhe);
}

void TArredondamentoEncargos::ProcessarArredondamentoINSS(TnClientDataSet& grupos, TnClientDataSet& detalhe) {
  Processar(grupos, detalhe, false);
}

void TArredondamentoEncargos::ProcessarArredondamentoFGTS(TnClientDataSet& grupos, TnClientDataSet& detalhe) {
  Processar(grupos, detalhe, true);
}

void TArredondamentoEncargos::Processar(TnClientDataSet& grupos, TnClientDataSet& detalhe, bool fgts) {
  // The detail rows of each group, largest values first.
  std::map<std::string, std::vector<TLinha>> linhas;
  for (detalhe.First(); !detalhe.Eof(); detalhe.Next()) {
    TLinha l;
    l.Valor = detalhe.FieldByName("VALOR")->AsFloat();
    l.Terceiro = !fgts && detalhe.FieldByName("ORIGEM")->AsInteger() != 1;
    l.Imposto = detalhe.FieldByName("CODIGOIMPOSTO")->AsInteger();
    l.Variacao = detalhe.FieldByName("VARIACAOIMPOSTO")->AsInteger();
    l.Compet = DateOf(detalhe.FieldByName("COMPETPERAPUR")->AsDateTime());
    l.Empresa = detalhe.FieldByName("CODIGOEMPRESA")->AsInteger();
    l.Periodo = detalhe.FieldByName("CODIGOPERCALCULO")->AsInteger();
    l.Pessoa = detalhe.FieldByName("PESSOA")->AsInteger();
    l.Ind = detalhe.FieldByName("INDAPURACAO")->AsInteger();
    l.Regra = detalhe.FieldByName("REGRA")->AsInteger();
    l.Seq = detalhe.FieldByName("SEQ")->AsInteger();
    linhas[ChaveGrupo(detalhe, fgts)].push_back(l);
  }
  for (auto& [k, v] : linhas)
    std::stable_sort(v.begin(), v.end(), [](const TLinha& a, const TLinha& b) { return a.Valor > b.Valor; });

  TnDMConexao* con = nDMConexao();
  if (con == nullptr) throw Exception("Sem conexão com o banco de dados.");
  con->StartTransaction(1);
  try {
    TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    if (FProgresso)
      FProgresso->ConfigurarProgressoParcial(grupos.RecordCount(), fgts ? "Executando arredondamentos FGTS"
                                                                         : "Executando arredondamentos");
    for (grupos.First(); !grupos.Eof(); grupos.Next()) {
      const double diferenca = grupos.FieldByName("DIFERENCA")->AsFloat();
      auto it = linhas.find(ChaveGrupo(grupos, fgts));
      if (it != linhas.end() && !it->second.empty()) {
        // Every cent goes to a row, round the group, largest first: the
        // group then adds up to the charge on its total.
        const auto& g = it->second;
        const long long n = static_cast<long long>(std::llround(std::fabs(diferenca) * 100));
        const double passo = diferenca < 0 ? -0.01 : 0.01;
        const long long tamanho = static_cast<long long>(g.size());
        for (long long i = 0; i < std::min(n, tamanho); ++i) {
          const long long vezes = n / tamanho + (i < n % tamanho ? 1 : 0);
          const double ajuste = RoundValor(passo * static_cast<double>(vezes), 2);
          const TLinha& l = g[static_cast<std::size_t>(i)];
          bloco.AddCommand(l.Terceiro ? PegarUpdateTerceiroPgtoEncargos(ajuste, l.Imposto, l.Variacao, l.Compet,
                                                                        l.Empresa, l.Pessoa, l.Ind, l.Regra, l.Seq)
                                      : PegarUpdateCalculoEncargos(ajuste, l.Imposto, l.Variacao, l.Compet,
                                                                   l.Empresa, l.Periodo, l.Pessoa, l.Ind, l.Regra,
                                                                   l.Seq));
        }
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
