// Averages result list of a simulated run: the key of an event's averages,
// the month lines and their texts, and the results built from the cached
// averages of the employee.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/averages/nMoxChaveMediaCalculo.h"
#include "wagecore/averages/nmoxOConsMedResult.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::Cursor;

TEST(ChaveMedia, HashLookup3) {
  // Reference values of the lookup3 hash.
  EXPECT_EQ(HashLittle("", 0, 0), 0xdeadbeefu);
  // With length 0 lookup3 returns its starting state without mixing: 0xdeadbeef plus the length
  // plus the seed. Twice 0xdeadbeef, cut to 32 bits, is 0xbd5b7dde.
  EXPECT_EQ(HashLittle("", 0, 0xdeadbeefu), 0xbd5b7ddeu);
  const char* frase = "Four score and seven years ago";
  // The same text under seeds 0 and 1 gives unrelated values. The key hash depends on this,
  // because it passes the hash of one field as the seed of the next.
  EXPECT_EQ(HashLittle(frase, std::strlen(frase), 0), 0x17770551u);
  EXPECT_EQ(HashLittle(frase, std::strlen(frase), 1), 0xcd628161u);
}

TEST(ChaveMedia, ChaveDaEmpresaContratoEvento) {
  TKeyMediaComparer k;
  k.SetCodigoEmpresa(1);
  k.SetCodigoFuncContr(10);
  k.SetCodigoEvento(500);
  // The record keeps the codes of this moment. Setting another event on the comparer afterwards
  // does not change it, otherwise a and b below would be equal.
  const TRecordChaveMedia a = k.RetornaRecordChave();
  k.SetCodigoEvento(501);
  const TRecordChaveMedia b = k.RetornaRecordChave();
  EXPECT_FALSE(k.Equals(a, b));
  // An equal key built anew is equal and hashes alike.
  k.SetCodigoEvento(500);
  const TRecordChaveMedia a2 = k.RetornaRecordChave();
  EXPECT_TRUE(k.Equals(a, a2));
  EXPECT_EQ(k.GetHashCode(a), k.GetHashCode(a2));
  EXPECT_NE(k.GetHashCode(a), k.GetHashCode(b));

  // Company 12: the four bytes of its UTF-16 text, then contract and event.
  TRecordChaveMedia c{12, 10, 500};
  // Spells out by hand what GetHashCode must feed to the hash: the company as text, two bytes a
  // character and no terminator, then contract and event as four-byte integers with the low byte
  // first (500 = 0x01F4). Order and widths matter, since each step seeds the next.
  const unsigned char texto[] = {'1', 0, '2', 0};
  std::uint32_t h = HashLittle(texto, 4, 0);
  const unsigned char contrato[] = {10, 0, 0, 0};
  h = HashLittle(contrato, 4, h);
  const unsigned char evento[] = {0xF4, 0x01, 0, 0};
  h = HashLittle(evento, 4, h);
  // The hash is computed unsigned but returned as a signed 32-bit number, so the expected value is
  // cast before comparing.
  EXPECT_EQ(k.GetHashCode(c), static_cast<std::int32_t>(h));
}

TEST(ResultadoMedia, TextosDasLinhasEDoTipo) {
  TnMediaCalculo r;
  // Kinds 0 and 5 lie just outside the known range of 1 to 4 and must give the "not found" text,
  // not an empty one.
  const std::pair<int, const char*> tipos[] = {{0, "Tipo não encontrado"}, {1, "Período Aquisitivo"},
                                               {2, "Últimos Meses"},        {3, "Somente do Ano"},
                                               {4, "Número de Meses de Média"}, {5, "Tipo não encontrado"}};
  for (auto [tipo, texto] : tipos) {
    r.FTipoMediaHoraExt = tipo;
    EXPECT_EQ(r.GetTipoMediaHoraExtFMT(), texto) << tipo;
  }
  EXPECT_EQ(r.FTitCodigoPerCalculo, "Per. Cálculo");
  EXPECT_EQ(r.FTitCotacaoAcum, "Cot.Acum.");

  TnMediaCompetencia base;
  base.FValorEvento = 10;
  // The base class prints nothing even though a value is set; the formatted text comes from the
  // derived month classes.
  EXPECT_EQ(base.GetValorEventoFMT("0", true), "");
  TnMediaCompetenciaValor valor;
  valor.FValorEvento = 1234567.891;
  EXPECT_EQ(valor.GetValorEventoFMT("0", true), "1.234.567,89");
  TnMediaCompetenciaPercentual perc;
  perc.FReferenciaEvento = 12.5;
  EXPECT_EQ(perc.GetReferenciaEventoFMT("0", true), "12,50%");
  TnMediaCompetenciaHoraExtra hora;
  hora.FReferenciaEvento = 13200;
  // The hours are kept in minutes: 13200 / 60 = 220. The first argument picks the form, "0" for
  // hours and minutes and "1" for decimal hours.
  EXPECT_EQ(hora.GetReferenciaEventoFMT("0", true), "220:00");
  EXPECT_EQ(hora.GetReferenciaEventoFMT("1", true), "220,00");
}

TEST(ResultadoMedia, MesesOrdenadosPelaCompetencia) {
  TnListaMediaCompetencia lista;
  for (int mes : {3, 1, 2}) {
    auto l = std::make_unique<TnMediaCompetenciaValor>();
    l->FCompetencia = EncodeDate(2021, mes, 1);
    lista.Add(std::move(l));
  }
  lista.Sort();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(pl::MonthOf(lista[i].FCompetencia), i + 1);
  // A null on one side compares as equal instead of being dereferenced. The other two checks fix
  // the sign: the earlier month comes first.
  EXPECT_EQ(CompararMediaCompetencia(nullptr, &lista[0]), 0);
  EXPECT_EQ(CompararMediaCompetencia(&lista[0], &lista[1]), -1);
  EXPECT_EQ(CompararMediaCompetencia(&lista[1], &lista[0]), 1);
}

// An employee (company 1, contract 7, union 5) with cached averages.
class ListaEventoMedia : public ::testing::Test {
 protected:
  // Ties the data together through codes: contract 7 belongs to union 5, whose hours kind is 2 and
  // value kind 1, and event 302 takes 50 % from base event 101. The tests tell by these differing
  // numbers which source a result was read from, so changing one here changes expectations below.
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCompet = EncodeDate(2024, 6, 1);
    std::vector<teste_procedimento::TEventoLimite> eventos = {
        {300, 25, "05.01.01"}, {301, 23, "05.02.01"}, {302, 23, "05.13.01"}, {303, 1, "01.01.01.01"},
        {100, 1, "01.01.01.04"}, {101, 1, "01.01.02.04"}};
    // Goes by position in the list, 0 being event 300 and 4 being event 100. Inserting an event
    // before them would move the descriptions, and they must be set before the cursors are built
    // from the list.
    eventos[0].Descricao = "Média de comissões";
    eventos[4].Descricao = "Comissões";
    c.FcurEvento = teste_procedimento::CursorEventos(eventos);
    c.FCloneCurEvento = teste_procedimento::CursorEventos(eventos);
    c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"C2"}, {"CODIGOSIND"}}, {{1, 7, 0, 5}});
    c.curSindicato = Cursor({{"CODIGOSIND"}, {"TIPOMEDIAHORAEXT"}, {"TIPOMEDIAVALVAR"}, {"MEDIA13ANOCIVIL", pl::ftString}},
                            {{5, 2, 1, "1"}});
    // Event 300 belongs to the union's exception rule 1, of value kind 4.
    c.FcurSindExcecaoMedia = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"C2"}, {"C3"}, {"TIPOMEDIAVALVAR"},
                                     {"TIPOMEDIAHORAEXT"}},
                                    {{5, 1, 0, 0, 4, 1}});
    c.FcurSindExcecaoMediaEvento = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}}, {{5, 1, 300}});
    c.FcurEventoProced23_24 =
        Cursor({{"CODIGOEVENTO"}, {"CODIGOEVENTOUTIL"}, {"VALORCALCULO", pl::ftFloat}}, {{302, 101, 50.0}});
  }
  // Marks an event as calculated, with the procedure and paid value that the listing looks at.
  // Calling it again for the same event replaces both.
  void Calculado(int evento, int proced, double valor) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(evento, e, true);
    e->CodigoProced = proced;
    e->Valor = valor;
  }
  // A cached average with its months (competence month, reference, amount).
  TMediaAcumulada& Media(int ref, int util, int meses, pl::TDateTime dataPerAquis,
                         const std::vector<std::tuple<int, double, double>>& valores) {
    auto m = std::make_unique<TMediaAcumulada>();
    m->FDataInicial = EncodeDate(2023, 6, 1);
    m->FCompetInicial = EncodeDate(2024, 1, 1);
    m->FCompetFinal = EncodeDate(2024, 5, 31);
    // The month count is stored in one byte, so meses has to stay below 256. It also serves as the
    // exception sequence, which makes two options of one event differ in both.
    m->FMesesMedia = static_cast<std::uint8_t>(meses);
    m->FMaior = 2;
    m->FDivisor = 3;
    m->FSeqExc = meses;
    m->FUtilizadoNoCalculo = true;
    for (auto [mes, quantidade, valor] : valores)
      m->FVetMedia->Add(
          std::make_unique<TDadosMedia>(EncodeDate(2024, mes, 1), mes, quantidade, valor, true, 1.0, ""));
    // Taken before the move, which empties m. The object itself stays where it is, so the
    // reference holds until the cache entry is replaced or cleared.
    TMediaAcumulada& r = *m;
    c.FMediaAcumulada[TRecMediaCalculada().Create(ref, util, meses, dataPerAquis, 0)] = std::move(m);
    return r;
  }
  // Builds the key for company 1 and contract 7, whatever the container holds at the time. The
  // last test relies on this to find the first employee's results after switching to contract 8.
  int Chave(int evento) {
    TKeyMediaComparer k;
    k.SetCodigoEmpresa(1);
    k.SetCodigoFuncContr(7);
    k.SetCodigoEvento(evento);
    return k.GetHashCode(k.RetornaRecordChave());
  }
  // Must be declared before c, because members are initialized in this order and c refers to the
  // container inside calc.
  TmoxOCalculo calc;
  TCalculoContainer& c = calc.Container();
};

TEST_F(ListaEventoMedia, MediaDeValorComMesesOrdenados) {
  Calculado(300, 25, 150);
  // The months are given as 3, 1, 2 and have to come out in order, so the sorting is part of what
  // is tested. Each amount is ten times its month, which ties the value to the right line.
  Media(300, 100, 3, EncodeDate(2023, 6, 1), {{3, 0, 30}, {1, 0, 10}, {2, 0, 20}});
  // The same average cached under another acquisition day is listed once.
  Media(300, 100, 3, EncodeDate(2023, 6, 2), {{3, 0, 30}});
  calc.GerarListaEventoMedia();

  ASSERT_EQ(calc.FEventoMediaCalculada.size(), 1u);
  const auto& lista = calc.FEventoMediaCalculada.at(Chave(300));
  ASSERT_EQ(lista.size(), 1u);
  const TnMediaCalculo& r = *lista[0];
  EXPECT_EQ(r.FCodigoEventoRef, 300);
  EXPECT_EQ(r.FCodigoEventoUtil, 100);
  EXPECT_EQ(r.FDescrEventoRef, "Média de comissões");
  EXPECT_EQ(r.FDescrEventoUtil, "Comissões");
  EXPECT_EQ(r.FTitReferenciaEvento, "Valor");
  EXPECT_EQ(r.FTitValorEvento, "Valor Corrigido");
  EXPECT_EQ(r.FTipoEventoRef, 2);
  EXPECT_EQ(r.FTipoMediaHoraExt, 4) << "value kind of the exception rule, not the union's 1";
  EXPECT_EQ(r.FMeses, 3);
  EXPECT_EQ(r.FMaiores, 2);
  EXPECT_EQ(r.FDivisor, 3);
  EXPECT_DOUBLE_EQ(r.FValorEvento, 150);
  EXPECT_DOUBLE_EQ(r.FValorTotalEvento, 150);
  EXPECT_TRUE(r.FUtilizadoNoCalculo);
  ASSERT_EQ(r.FCompetencias.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TnMediaCompetencia& mes = r.FCompetencias[i];
    EXPECT_NE(dynamic_cast<const TnMediaCompetenciaValor*>(&mes), nullptr);
    EXPECT_EQ(pl::MonthOf(mes.FCompetencia), i + 1);
    EXPECT_DOUBLE_EQ(mes.FValorEvento, 10.0 * (i + 1));
  }
}

// The month's value starts from the cached amount and adds the base event's 50 % applied to the
// hours; the second month shows that this also works from an amount of 0. The reference keeps the
// plain hours.
TEST_F(ListaEventoMedia, MediaDeHorasSomaOAdicionalDoEventoBase) {
  Calculado(302, 23, 80);
  Media(302, 101, 2, EncodeDate(2023, 6, 1), {{4, 120, 10}, {5, 60, 0}});
  calc.GerarListaEventoMedia();
  const auto& lista = calc.FEventoMediaCalculada.at(Chave(302));
  ASSERT_EQ(lista.size(), 1u);
  const TnMediaCalculo& r = *lista[0];
  EXPECT_EQ(r.FTitValorEvento, "Ref. Acres. %");
  EXPECT_EQ(r.FTipoEventoRef, 1);
  EXPECT_EQ(r.FTipoMediaHoraExt, 3) << "13th-salary structure and averages of the year only";
  ASSERT_EQ(r.FCompetencias.Count(), 2);
  EXPECT_NE(dynamic_cast<const TnMediaCompetenciaHoraExtra*>(&r.FCompetencias[0]), nullptr);
  // 10 + 50 x 120 / 100, and 0 + 50 x 60 / 100.
  EXPECT_DOUBLE_EQ(r.FCompetencias[0].FValorEvento, 70);
  EXPECT_DOUBLE_EQ(r.FCompetencias[1].FValorEvento, 30);
  EXPECT_DOUBLE_EQ(r.FCompetencias[0].FReferenciaEvento, 120);
}

// The proportional averages list the percentages of their months.
TEST_F(ListaEventoMedia, MediaProporcionalMostraOsMesesEmPercentual) {
  for (int proced : {48, 49}) {
    // The container and the result list are shared by both turns of the loop. Without clearing the
    // results, the list of 048 would still be there when 049 is checked.
    c.FMediaAcumulada.clear();
    calc.FEventoMediaCalculada.clear();
    // The event cursor says procedure 25 for event 300; the calculated event says 48 or 49. The
    // percentage title expected below shows that the calculated event decides.
    Calculado(300, proced, 120);
    Media(300, 100, 3, EncodeDate(2023, 6, 1), {{2, 20, 20}, {1, 30, 30}});
    calc.GerarListaEventoMedia();
    const auto& lista = calc.FEventoMediaCalculada.at(Chave(300));
    ASSERT_EQ(lista.size(), 1u) << proced;
    const TnMediaCalculo& r = *lista[0];
    EXPECT_EQ(r.FTitReferenciaEvento, "Percentual") << proced;
    // This is the union's hours kind. The exception rule of event 300 holds 4 and 1, and the
    // union's value kind is 1, so none of those may be picked.
    EXPECT_EQ(r.FTipoMediaHoraExt, 2) << proced;
    ASSERT_EQ(r.FCompetencias.Count(), 2) << proced;
    const TnMediaCompetencia& janeiro = r.FCompetencias[0];
    EXPECT_NE(dynamic_cast<const TnMediaCompetenciaPercentual*>(&janeiro), nullptr) << proced;
    EXPECT_EQ(janeiro.GetReferenciaEventoFMT("0", true), "30,00%") << proced;
    EXPECT_EQ(r.FCompetencias[1].GetReferenciaEventoFMT("0", true), "20,00%") << proced;
  }
}

// Each average fails one condition: not paid, not an average procedure, no months, or an event
// that was not calculated. The result must be empty altogether, without even a key holding an
// empty list.
TEST_F(ListaEventoMedia, SoMediasPagasDeProcedimentoDeMedia) {
  Calculado(301, 23, 0);     // average not paid
  Calculado(303, 1, 500);    // not an average procedure
  Calculado(300, 25, 150);
  Media(301, 100, 3, EncodeDate(2023, 6, 1), {{1, 10, 10}});
  Media(303, 100, 3, EncodeDate(2023, 6, 1), {{1, 10, 10}});
  Media(300, 100, 6, EncodeDate(2023, 6, 1), {});  // no months
  Media(304, 100, 3, EncodeDate(2023, 6, 1), {{1, 10, 10}});  // event not calculated
  calc.GerarListaEventoMedia();
  EXPECT_TRUE(calc.FEventoMediaCalculada.empty());
}

TEST_F(ListaEventoMedia, ResultadosDeFuncionariosSeAcumulamNaExecucao) {
  Calculado(300, 25, 150);
  Media(300, 100, 3, EncodeDate(2023, 6, 1), {{1, 0, 10}});
  Media(300, 100, 6, EncodeDate(2023, 6, 1), {{1, 0, 10}});
  calc.GerarListaEventoMedia();
  EXPECT_EQ(calc.FEventoMediaCalculada.at(Chave(300)).size(), 2u) << "two options of the event, one key";
  // The next employee adds its own key; the first one's results stay.
  c.FCodigoFuncContr = 8;
  // The cached averages are still in the container, so the second run lists them again, now under
  // contract 8. The first key must keep its two results and not grow to four.
  calc.GerarListaEventoMedia();
  EXPECT_EQ(calc.FEventoMediaCalculada.size(), 2u);
  EXPECT_EQ(calc.FEventoMediaCalculada.at(Chave(300)).size(), 2u);
}

}  // namespace
