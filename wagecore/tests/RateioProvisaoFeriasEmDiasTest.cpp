// The combinations (other company, cost centre) among which an employee's
// vacation provision in days is apportioned: one numbered apportioned
// record per distinct pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nmoxOutraEmpresaCentroCustoProvisaoFeriasEmDiasRateio.h"

namespace {

// The month's amount of 500 is there to show that a new apportioned record takes the key but not
// the amounts.
TnMoxDadosProvisaoFeriasEmDias Provisao() {
  TnMoxDadosProvisaoFeriasEmDias d;
  d.SetCodigoEmpresa(1);
  d.SetCodigoEstab(2);
  d.SetCodigoFuncContr(10);
  d.SetDataInicial(pl::EncodeDate(2023, 8, 1));
  d.SetCompet(pl::EncodeDate(2024, 5, 1));
  d.SetProvisaoMesRemuneracao(500);
  return d;
}

// Pairs added in this order, repeated ones included; each distinct pair is
// one combination, numbered in the order first seen, with the codes above 0
// in its record.
TEST(CombinacaoCentroCustoProvisaoFeriasEmDias, UmRegistroNumeradoPorParDistinto) {
  // Must outlive the list: each combination refers to this very object, as the address check below
  // shows.
  const TnMoxDadosProvisaoFeriasEmDias provisao = Provisao();
  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias lista;
  // Ten additions leave seven combinations. The second 5/9, the 12.50 and the last 0/0 repeat
  // earlier pairs and use up no number, so 12.51 is the fourth. The pair 0/0 is a combination like
  // the others, and so is -1/-3, although their records hold neither code.
  const std::pair<int, double> adicionados[] = {{5, 9},    {5, 9},    {0, 0},  {5, 12.5}, {5, 12.50},
                                                {5, 12.51}, {7, 0},   {0, 9},  {-1, -3},  {0, 0}};
  for (const auto& [outra, centro] : adicionados) lista.AdicionarCombinacaoCentroCusto(outra, centro, provisao);

  struct Esperado {
    int outra;
    double centro;
    int seq;
    pl::Variant codigoOutEmp, codigoCentro;  // Null: without value
  } esperados[] = {
      {5, 9, 1, 5, 9.0},
      {0, 0, 2, pl::Variant::Null(), pl::Variant::Null()},
      {5, 12.5, 3, 5, 12.5},
      {5, 12.51, 4, 5, 12.51},
      {7, 0, 5, 7, pl::Variant::Null()},
      {0, 9, 6, pl::Variant::Null(), 9.0},
      {-1, -3, 7, pl::Variant::Null(), pl::Variant::Null()},
  };
  // Stops the test on a wrong count, since the loop indexes the list by the expected rows.
  ASSERT_EQ(lista.ListaCombinacaoCentroCusto().size(), std::size(esperados));
  for (std::size_t i = 0; i < std::size(esperados); ++i) {
    const auto& e = esperados[i];
    const std::string nome = std::to_string(e.outra) + "/" + std::to_string(e.centro);
    const auto& combinacao = *lista.ListaCombinacaoCentroCusto()[i];
    EXPECT_EQ(combinacao.CodigoOutraEmpresa(), e.outra) << nome;
    EXPECT_EQ(combinacao.CodigoCentroCusto(), e.centro) << nome;
    EXPECT_EQ(&combinacao.DadosProvisaoFeriasEmDias(), &provisao) << nome;
    // The search must return the record held by the combination itself, not a copy, so that
    // amounts written through the pointer reach the list. A null result ends the test here, before
    // it is dereferenced.
    TnMoxDadosProvisaoFeriasEmDiasRateio* r = lista.BuscarDadosProvisao(e.outra, e.centro);
    ASSERT_EQ(r, &combinacao.DadosProvisaoRateio()) << nome;
    EXPECT_EQ(r->Seq, e.seq) << nome;
    EXPECT_EQ(r->CodigoOutEmpEmp.IsClear(), e.codigoOutEmp.IsClear()) << nome;
    // The code is compared only when one is expected; for 0 or below, being without value is the
    // whole check.
    if (!e.codigoOutEmp.IsClear()) {
      EXPECT_EQ(r->CodigoOutEmpEmp.AsInteger(), e.codigoOutEmp.AsInteger()) << nome;
    }
    EXPECT_EQ(r->CodigoCentroCusto.IsClear(), e.codigoCentro.IsClear()) << nome;
    if (!e.codigoCentro.IsClear()) {
      EXPECT_DOUBLE_EQ(r->CodigoCentroCusto.AsFloat(), e.codigoCentro.AsFloat()) << nome;
    }
    // A new record: the provision's key, origin 1 and no amounts.
    EXPECT_EQ(r->CodigoEmpresa(), 1) << nome;
    EXPECT_EQ(r->CodigoEstab(), 2) << nome;
    EXPECT_EQ(r->CodigoFuncContr(), 10) << nome;
    EXPECT_EQ(r->DataInicial(), pl::EncodeDate(2023, 8, 1)) << nome;
    EXPECT_EQ(r->Compet(), pl::EncodeDate(2024, 5, 1)) << nome;
    EXPECT_EQ(r->OrigemDado, 1) << nome;
    EXPECT_DOUBLE_EQ(r->ProvisaoMesRemuneracao(), 0) << nome;
  }
  // The centre is compared by value, so 12.50 finds the pair added as 12.5, while 12.52, close to
  // 12.51, finds nothing. The pair is ordered: 5/9 exists but 9/5 does not.
  EXPECT_TRUE(lista.EncontrouCombinacaoCentroCusto(5, 12.50));
  EXPECT_FALSE(lista.EncontrouCombinacaoCentroCusto(9, 5));
  EXPECT_EQ(lista.BuscarDadosProvisao(5, 12.52), nullptr);
}

// Until it is added, 0/0 is not found either: zero codes are no default match, and a failed search
// gives null without adding a combination.
TEST(CombinacaoCentroCustoProvisaoFeriasEmDias, ListaVaziaNaoEncontraNada) {
  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias lista;
  EXPECT_FALSE(lista.EncontrouCombinacaoCentroCusto(0, 0));
  EXPECT_EQ(lista.BuscarDadosProvisao(0, 0), nullptr);
  EXPECT_TRUE(lista.ListaCombinacaoCentroCusto().empty());
}

}  // namespace
