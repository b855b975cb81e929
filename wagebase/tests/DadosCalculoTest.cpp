/*
 * Checks the payroll calculation records in memory: the order their key comparisons give in a
 * list, what Assign copies, and the sums and slices they derive. Records go into lists through
 * InserirOrdenado, and their final positions show which key field weighs first. The last cases
 * bind typed column maps to in-memory cursors. Those maps are also held in global pointers shared
 * by the tests, so their lifetime against the cursor matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/Busca.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

namespace {

// Inserting keys in any order through the list search leaves the list in
// the order of the record's comparison.
template <class T>
std::vector<T*> InserirOrdenado(std::vector<std::unique_ptr<T>>& lista, std::vector<T> chaves) {
  for (const T& c : chaves) {
    auto chave = std::make_unique<T>(c);
    T* achado = nullptr;
    // The final true lets the search add a key it does not find; the position comes from
    // T::Comparar alone.
    pl::EncontrarItemLista(chave, lista, T::Comparar, achado, true);
  }
  // These pointers own nothing: they are valid only while lista keeps the records, so callers
  // declare the list themselves and keep it alive.
  std::vector<T*> r;
  for (auto& e : lista) r.push_back(e.get());
  return r;
}

TEST(DadosCalculo, ListasOrdenadasPelasChavesDosRegistros) {
  std::vector<std::unique_ptr<TDadosRateio>> rateios;
  // The cost centre weighs before the two codes after it: {10, 2.5, 0, 0} ends last although its
  // other codes are the lowest. Within 10 and 1.0, the order is (3, 1), (3, 2), (7, 0).
  auto r = InserirOrdenado<TDadosRateio>(rateios, {{10, 2.5, 0, 0}, {10, 1.0, 7, 0}, {5, 9.0, 0, 0},
                                                    {10, 1.0, 3, 2}, {10, 1.0, 3, 1}, {10, 1.0, 3, 1}});
  ASSERT_EQ(r.size(), 5u);  // the repeated key was found, not added
  EXPECT_EQ(r[0]->CodigoEvento, 5);
  EXPECT_EQ(r[1]->CodigoOutEmp, 3);
  EXPECT_EQ(r[1]->CodigoProfTipoAula, 1);
  EXPECT_EQ(r[2]->CodigoProfTipoAula, 2);
  EXPECT_EQ(r[3]->CodigoOutEmp, 7);
  EXPECT_DOUBLE_EQ(r[4]->CodigoCentroCusto, 2.5);

  std::vector<std::unique_ptr<TSomaTipoPerAquis>> totais;
  // Tipo weighs before the date, so the record with the latest date of event 7, 46000, comes first
  // among them because its Tipo is 1.
  auto t = InserirOrdenado<TSomaTipoPerAquis>(totais, {{7, 0, 3, 45000}, {7, 0, 3, 44000}, {7, 0, 1, 46000}, {6, 2, 9, 1}});
  EXPECT_EQ(t[0]->CodigoEvento, 6);
  EXPECT_EQ(t[1]->Tipo, 1);
  EXPECT_DOUBLE_EQ(t[2]->DataInicial, 44000);
  EXPECT_DOUBLE_EQ(t[3]->DataInicial, 45000);

  std::vector<std::unique_ptr<TDadosSituacaoTipoAula>> horas;
  // The situation weighs before the class code: tntsDSRNormal with code 9 still precedes
  // tntsFaltas with code 1.
  auto h = InserirOrdenado<TDadosSituacaoTipoAula>(
      horas, {{tntsFaltas, 2, 0, 0}, {tntsTrabalhando, 5, 0, 0}, {tntsFaltas, 1, 0, 0}, {tntsDSRNormal, 9, 0, 0}});
  EXPECT_EQ(h[0]->TipoSit, tntsTrabalhando);
  EXPECT_EQ(h[1]->TipoSit, tntsDSRNormal);
  EXPECT_EQ(h[2]->CodigoProfTipoAula, 1);
  EXPECT_EQ(h[3]->CodigoProfTipoAula, 2);

  std::vector<std::unique_ptr<TDadosImpostoCalculoResumido>> resumo;
  // Period 9 comes first although its third field, 200, is the highest; CodigoOutEmp only decides
  // between the two records that are otherwise equal.
  auto s = InserirOrdenado<TDadosImpostoCalculoResumido>(
      resumo, {{1, 10, 100, 0, 0, 2}, {1, 10, 100, 0, 0, 1}, {1, 9, 200, 0, 0, 0}});
  EXPECT_EQ(s[0]->CodigoPerCalculo, 9);
  EXPECT_EQ(s[1]->CodigoOutEmp, 1);
}

TEST(DadosCalculo, RateioAssumeOEventoSemPerderValoresNemChave) {
  TDadosEvento evento(30);
  evento.CodigoEstrut = "98.02.01";
  evento.CodigoProced = 80;
  evento.ReferEvento = treHora;
  evento.Gravar = true;
  evento.GravarEvento = true;
  evento.Base = 1000;
  evento.Referencia = 10;
  evento.Valor = 90;

  TDadosRateio parte(30, 4.0, 2, 1);
  parte.Base = 500;
  parte.Referencia = 5;
  parte.Valor = 45;
  // Assigning an event to a share brings the descriptive fields and the flags, but must leave the
  // share's own amounts and key: 500 stays 500 and does not become the event's 1000.
  parte.Assign(evento);
  EXPECT_EQ(parte.CodigoEstrut, "98.02.01");
  EXPECT_EQ(parte.CodigoProced, 80);
  EXPECT_EQ(parte.ReferEvento, treHora);
  EXPECT_TRUE(parte.GetGravar());
  EXPECT_TRUE(parte.GetGravarEvento());
  EXPECT_DOUBLE_EQ(parte.Base, 500);
  EXPECT_DOUBLE_EQ(parte.Referencia, 5);
  EXPECT_DOUBLE_EQ(parte.Valor, 45);
  EXPECT_DOUBLE_EQ(parte.CodigoCentroCusto, 4.0);
  EXPECT_EQ(parte.CodigoOutEmp, 2);
  EXPECT_EQ(parte.CodigoProfTipoAula, 1);

  // Between two events, by contrast, the amounts are copied too.
  TDadosEvento copia;
  copia.Assign(evento);
  EXPECT_DOUBLE_EQ(copia.Valor, 90);
  EXPECT_EQ(copia.CodigoEstrut, "98.02.01");
}

TEST(DadosCalculo, FatiasMensaisETotaisDoEvento) {
  TDadosEvento e(100);
  EXPECT_FALSE(e.EventosProporcionais.has_value());
  e.CalcularPercentual(100);  // no slices yet: nothing to do
  e.AddProporcional(45352, 16, 1600);
  e.AddProporcional(45383, 14, 1400);
  e.CalcularPercentual(3000);
  ASSERT_EQ(e.EventosProporcionais->size(), 2u);
  // Percentual is a fraction of the total given, not a number out of 100: 1600 of 3000 gives about
  // 0.533.
  EXPECT_NEAR((*e.EventosProporcionais)[0].Percentual, 1600.0 / 3000, 1e-12);
  EXPECT_NEAR((*e.EventosProporcionais)[1].Percentual, 1400.0 / 3000, 1e-12);
  // A zero total resets the fractions to 0 instead of dividing by it.
  e.CalcularPercentual(0);
  EXPECT_EQ((*e.EventosProporcionais)[0].Percentual, 0);

  e.Valor = 100;
  e.DiferencaValor = 20;
  e.Base = 7;
  e.Referencia = 3;
  e.DiferencaReferencia = 1;
  // Each total adds its difference field: 100 + 20 for the value, 3 + 1 for the reference. The
  // base has no difference set here and stays 7.
  EXPECT_DOUBLE_EQ(e.GetValorTotal(), 120);
  EXPECT_DOUBLE_EQ(e.GetBaseTotal(), 7);
  EXPECT_DOUBLE_EQ(e.GetReferenciaTotal(), 4);
}

TEST(DadosCalculo, HorasDaSituacaoSomamEmCadeia) {
  TDadosSituacao a(tntsTrabalhando, 480, 60), b(tntsTrabalhando, 120, 30), c(tntsTrabalhando, 10, 10);
  // The chain works only if each call returns the object itself; with copies, a would keep just
  // the first sum. Day hours: 480 + 120 + 10 - 120 = 490.
  a.Somar(b).Somar(c).Diminuir(b);
  EXPECT_EQ(a.HorasDiurnas, 490);
  EXPECT_EQ(a.HorasNoturnas, 70);
  EXPECT_EQ(a.GetTotalHoras(), 560);
  a.SetTemLctoDiur(true);
  a.Limpar();
  EXPECT_EQ(a.GetTotalHoras(), 0);
  // Limpar zeroes the hours but leaves the entry flag as it was.
  EXPECT_TRUE(a.TemLctoDiur);

  TDadosPreCalc dia(45352, 7, tntsFaltas, 3, 11, 2, thNormal, 300, 45, true);
  EXPECT_EQ(dia.CodigoSit, 7);
  EXPECT_EQ(dia.TipoSit, tntsFaltas);
  EXPECT_EQ(dia.CodigoEscala, 3);
  EXPECT_EQ(dia.CodigoHorario, 11);
  EXPECT_EQ(dia.SeqHorario, 2);
  EXPECT_EQ(dia.TipoHorario, thNormal);
  EXPECT_EQ(dia.GetTotalHoras(), 345);
  EXPECT_TRUE(dia.PerdeDSR);

  TDadosSituacaoTipoAula prof(tntsCargaHorariaProfessores, 4, 0, 0);
  prof.HorasDiurnasProf = 100.5;
  prof.HorasNoturnasProf = 20.25;
  EXPECT_DOUBLE_EQ(prof.GetTotalHorasProf(), 120.75);
}

TEST(DadosCalculo, ListaDeMediasOrdenaPorValorEApagaOItem) {
  TnListaDadosMedia lista;
  lista.Add(std::make_unique<TDadosMedia>(45292, 1, 10, 300));
  lista.Add(std::make_unique<TDadosMedia>(45323, 2, 10, 100));
  lista.Add(std::make_unique<TDadosMedia>(45352, 3, 10, 300));
  lista.Add(std::make_unique<TDadosMedia>(45383, 4, 10, 200, true, 1.5, "Cotação"));
  lista.Sort();
  std::vector<int> periodos;
  for (int i = 0; i < lista.Count(); ++i) periodos.push_back(lista[i].CodigoPerCalculo);
  EXPECT_EQ(periodos, (std::vector<int>{2, 4, 1, 3}));  // equal amounts keep their order
  EXPECT_EQ(lista[1].DescrCotacao, "Cotação");
  lista.Delete(0);
  EXPECT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[0].CodigoPerCalculo, 4);
  // Three items remain, so the last valid index is 2 and 3 must raise.
  EXPECT_THROW(lista.Delete(3), pl::Exception);
}

TEST(DadosCalculo, ParametrosDoCalculoPorNome) {
  TCalculoParametros p;
  auto& l = p.Lista("FprmProvisao");
  l.Add("PCODIGOEMPRESA").SetAsInteger(5);
  // Names are matched without regard to case, for the list as well as for its parameters.
  EXPECT_TRUE(p.Existe("fprmprovisao"));
  EXPECT_EQ(p.Lista("FPRMPROVISAO").ParamByName("PCodigoEmpresa").AsInteger(), 5);
  EXPECT_FALSE(p.Existe("prmRescisao"));
}

}  // namespace

#include "wagebase/payroll-records/Nmoxmaps.h"

namespace {

TEST(Nmoxmaps, MapaLigaAsColunasPeloNome) {
  pl::TnClientDataSet ds;
  ds.AddField("CODIGOEMPRESA", pl::ftInteger);
  ds.AddField("codigofunccontr", pl::ftInteger);
  ds.AddField("DATAADM", pl::ftDate);
  ds.CreateDataSet();
  ds.AppendRecord({1, 7, pl::Variant::FromDate(45000)});
  MapFuncionario = &ds.Map<TMapFuncionario>();
  // Asking again for the same map type returns the same object, so pointers taken earlier stay
  // usable.
  EXPECT_EQ(MapFuncionario, &ds.Map<TMapFuncionario>());
  EXPECT_EQ(MapFuncionario->CodigoFuncContr->AsInteger(), 7);
  EXPECT_DOUBLE_EQ(MapFuncionario->DataAdm->AsDateTime(), 45000);
  EXPECT_FALSE(MapFuncionario->DataDem.Bound());  // a column the cursor lacks
  EXPECT_THROW(MapFuncionario->DataDem->AsDateTime(), pl::Exception);
}

// The global map pointer dies with its cursor, not after it: a later read
// finds no map instead of freed memory.
TEST(Nmoxmaps, CursorDestruidoLimpaOPonteiroGlobal) {
  // Held by pointer so that the test can destroy this cursor while outro is still alive.
  auto ds = std::make_unique<pl::TnClientDataSet>();
  ds->AddField("CODIGOEMPRESA", pl::ftInteger);
  ds->CreateDataSet();
  MapFuncionario = &ds->Map<TMapFuncionario>();
  MapFaixaINSS = &ds->Map<TMapFaixaINSS>();
  pl::TnClientDataSet outro;
  outro.AddField("CODIGOEMPRESA", pl::ftInteger);
  outro.CreateDataSet();
  TMapFuncOutroContr* deOutro = &outro.Map<TMapFuncOutroContr>();
  MapFuncOutroContr = deOutro;
  ds.reset();
  EXPECT_EQ(MapFuncionario, nullptr);
  EXPECT_EQ(MapFaixaINSS, nullptr);
  EXPECT_EQ(MapFuncOutroContr, deOutro);  // a map of another cursor stays
  // Cleared by hand, since the map belongs to a local cursor and the global outlives this test.
  MapFuncOutroContr = nullptr;
}

}  // namespace
