// RAIS without the database: the location history of the contracts, the
// establishment prefixes and the rules of the contract row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;
using pl::Variant;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }
// A null database value. It differs from a default-constructed Variant, which Local reads as
// "argument not given".
const Variant N = Variant::Null();

// The history cursor of the RAIS run, in the query's column order.
class HistoricoRais : public ::testing::Test {
 protected:
  // Columns must be added in this order because Local fills its fourteen values by position. A
  // column inserted or moved here needs the same change there.
  void SetUp() override {
    for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR"}) ds_.AddField(c, pl::ftInteger);
    ds_.AddField("DATATRANSF", pl::ftDate);
    for (const char* c : {"CODIGOOUTEMP", "TIPOADMRAIS", "TIPOAFASTRAIS", "TIPOOUTEMP", "TIPOOBRA"})
      ds_.AddField(c, pl::ftInteger);
    ds_.AddField("DATAFINAL", pl::ftDate);
    ds_.AddField("TIPOTRANSF", pl::ftInteger);
    for (const char* c : {"DATAADM", "DATAINICIAL", "DATATRANSFALTERAR"}) ds_.AddField(c, pl::ftDate);
    ds_.CreateDataSet();
  }
  // A location row of contract 1 of company 1; `inicio` defaults to the transfer date.
  void Local(int estab, Variant transf, int tipoTransf, Variant outEmp = N, Variant tipoOutEmp = N,
             Variant tipoObra = N, Variant fim = N, Variant inicio = Variant(), int contrato = 1) {
    // Only an omitted start takes the transfer date. An explicit N is null and stays null, hence
    // the second test.
    if (inicio.IsClear() && !inicio.IsNull()) inicio = transf;
    // TIPOADMRAIS is 1 in each row added here and TIPOAFASTRAIS is null, so another admission type
    // seen after processing was written by the processing itself.
    ds_.AppendRecord({1, estab, contrato, transf, outEmp, 1, N, tipoOutEmp, tipoObra, fim, tipoTransf, D(2020, 1, 6),
                      inicio, transf});
  }
  // A flat copy of the columns the tests compare. Null dates and codes become 0, so expectations
  // can use plain numbers.
  struct Linha {
    int estab;
    TDateTime transf, fim;  // fim 0: open
    int outEmp, tipoAdm;
  };
  // Reads back the rows of one contract in transfer date order, whatever order they were appended
  // in.
  std::vector<Linha> Linhas(int contrato = 1) {
    std::vector<Linha> r;
    // Sets the order explicitly, so l[0], l[1] and so on are chronological and do not depend on
    // how the processing left the cursor.
    ds_.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataTransf");
    for (ds_.First(); !ds_.Eof(); ds_.Next()) {
      if (ds_.FieldByName("CODIGOFUNCCONTR")->AsInteger() != contrato) continue;
      const pl::TField* fim = ds_.FieldByName("DATAFINAL");
      // An open end is null in the data set and becomes 0 here, as does a missing other company.
      r.push_back({ds_.FieldByName("CODIGOESTAB")->AsInteger(), ds_.FieldByName("DATATRANSF")->AsDateTime(),
                   fim->IsNull() ? 0 : fim->AsDateTime(), pl::VarToIntDef(ds_.FieldByName("CODIGOOUTEMP")->AsVariant(), 0),
                   ds_.FieldByName("TIPOADMRAIS")->AsInteger()});
    }
    return r;
  }
  // Runs the history rules for base year 2024 directly on ds_. Rows are changed, added and removed
  // in place, so call it after the Local calls and before Linhas.
  void Processar() { controle_.Processar(2024, ds_); }

  pl::TnClientDataSet ds_;
  TControleRais controle_;
};

// A gap between the end of a works and the next placement must be filled. The works ends on 31
// March and the next row starts on 1 June, so a row from 1 April to 31 May is generated at the
// establishment.
TEST_F(HistoricoRais, ObraEncerradaEmMarcoEFilialEmJunhoGanhamORetornoAoEstabelecimento) {
  Local(1, D(2020, 1, 6), 0);                                        // admission
  Local(1, D(2023, 11, 1), 1, 50, 1, 1, D(2024, 3, 31));             // works until March
  Local(1, D(2024, 6, 1), 1);                                        // back in the branch in June
  Processar();
  // Three rows go in and three come out, but not the same three: one is dropped and one is
  // generated. The size alone proves little, so the dates are checked too.
  auto l = Linhas();
  // The works running into the year starts the relevant history: the
  // admission row before it goes.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].outEmp, 50);
  EXPECT_EQ(l[0].fim, EncodeDate(2024, 3, 31));  // the works keeps its end
  // The return: the day after the works end to the day before June.
  EXPECT_EQ(l[1].transf, EncodeDate(2024, 4, 1));
  EXPECT_EQ(l[1].fim, EncodeDate(2024, 5, 31));
  // The fixture stores 1, so a 4 marks this row as the generated return and not one of the
  // appended rows.
  EXPECT_EQ(l[1].tipoAdm, 4);
  EXPECT_EQ(l[1].outEmp, 0);
  EXPECT_EQ(l[1].estab, 1);
  EXPECT_EQ(l[2].transf, EncodeDate(2024, 6, 1));
  EXPECT_EQ(l[2].fim, 0);  // the last placement is open
}

// The counterpart of the gap case: 30 April is followed directly by 1 May, no day is left
// uncovered, and no return row may appear.
TEST_F(HistoricoRais, ObraSeguidaNoDiaSeguinteNaoGanhaLinha) {
  Local(1, D(2024, 2, 1), 1, 50, 1, 3, D(2024, 4, 30));
  Local(1, D(2024, 5, 1), 1, 60, 2, N);  // a service taker the next day
  Processar();
  auto l = Linhas();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].fim, EncodeDate(2024, 4, 30));
  EXPECT_EQ(l[1].fim, 0);
}

// The works ended in October 2022, before the base year, and nothing follows it. Its row must
// survive as the contract's only placement, with the other company and the end date cleared, so
// that it reads as an open stay at establishment 3.
TEST_F(HistoricoRais, ObraUnicaEncerradaAntesDoAnoFicaAbertaNoEstabelecimento) {
  Local(3, D(2022, 5, 2), 1, 50, 1, 1, D(2022, 10, 31));
  Processar();
  auto l = Linhas();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].estab, 3);
  EXPECT_EQ(l[0].outEmp, 0);
  EXPECT_EQ(l[0].fim, 0);
}

// The service taker of August 2022 has no end date, but the transfer on 1 January leaves it no day
// in 2024. Both earlier rows therefore go, and the history starts with establishment 2.
TEST_F(HistoricoRais, TransferenciaParaOutraFilialEmPrimeiroDeJaneiroCortaOHistoricoAnterior) {
  Local(1, D(2020, 1, 6), 0);
  Local(1, D(2022, 8, 1), 1, 70, 2, N);  // an earlier service taker
  Local(2, D(2024, 1, 1), 1);            // another branch on 1 January
  Local(3, D(2024, 7, 1), 1);            // and another in July
  Processar();
  auto l = Linhas();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].estab, 2);
  EXPECT_EQ(l[0].transf, EncodeDate(2024, 1, 1));
  EXPECT_EQ(l[0].fim, EncodeDate(2024, 6, 30));  // a branch ends the day before the next transfer
  EXPECT_EQ(l[1].estab, 3);
  EXPECT_EQ(l[1].fim, 0);
}

// The link date, not the transfer date, bounds the placement before a works. With a transfer on 1
// May and a link on 10 May, the service taker ends on 9 May rather than 30 April.
TEST_F(HistoricoRais, TomadorSeguidoDeObraTerminaNaVesperaDoInicioDaObra) {
  Local(1, D(2024, 2, 1), 1, 60, 2, N);
  // works linked on 10 May to a location row of 1 May
  Local(1, D(2024, 5, 1), 1, 50, 1, 1, D(2024, 9, 30), D(2024, 5, 10));
  Local(1, D(2024, 10, 1), 1);
  Processar();
  auto l = Linhas();
  // Still three rows: the works ends on 30 September and the next placement starts on 1 October,
  // so there is no gap to fill.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].fim, EncodeDate(2024, 5, 9));
  EXPECT_EQ(l[1].transf, EncodeDate(2024, 5, 10));  // a works placement starts at its link
  EXPECT_EQ(l[1].fim, EncodeDate(2024, 9, 30));
}

// Contract 2's transfer on 1 January removes its own 2023 row but must leave contract 1 alone. Its
// rows are appended newest first, so the result also must not depend on the order of insertion.
TEST_F(HistoricoRais, CadaContratoTemSeuHistorico) {
  Local(1, D(2024, 3, 1), 1, N, N, N, N, Variant(), 1);
  Local(2, D(2024, 1, 1), 1, N, N, N, N, Variant(), 2);
  Local(1, D(2023, 1, 2), 0, N, N, N, N, Variant(), 2);
  Processar();
  ASSERT_EQ(Linhas(1).size(), 1u);
  auto l2 = Linhas(2);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l2[0].estab, 2);
}

// The second character counts 0 to 9 and then A to Z. After Z it returns to 0 and the first
// character moves on by one.
TEST(PrefixoRais, AvancaDigitosELetras) {
  TmoxORais r;
  struct C {
    const char* de;
    const char* para;
  } casos[] = {{"00", "01"}, {"08", "09"}, {"09", "0A"}, {"0Y", "0Z"}, {"0Z", "10"}, {"1Z", "20"}, {"9Y", "9Z"},
               {"9Z", ":0"}};
  for (const C& c : casos) {
    r.SetPrefixo(c.de);
    EXPECT_EQ(r.IncrementarPrefixo(), c.para) << c.de;
    // The new prefix is stored as well as returned, so a following increment continues from it.
    EXPECT_EQ(r.Prefixo(), c.para);
  }
}

// Both ends of a period count as days: 10 to 31 January is 22 days and 1 to 20 March is 20.
// February, lying wholly between the start month and the end month, yields no days and no rental.
TEST(RegrasRais, DiasEQuantidadeDeLocacoesNoMes) {
  const std::vector<TPeriodoLocacao> p = {{EncodeDate(2024, 1, 10), EncodeDate(2024, 3, 20)}};
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(p, 1, 2024), 22);
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(p, 2, 2024), 0);
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(p, 3, 2024), 20);
  EXPECT_EQ(TmoxORais::GetQtdLocacaoNoMes(p, 1, 2024), 1);
  EXPECT_EQ(TmoxORais::GetQtdLocacaoNoMes(p, 2, 2024), 0);
  EXPECT_EQ(TmoxORais::GetQtdLocacaoNoMes(p, 3, 2024), 1);

  // An open period counts as ending in December.
  const std::vector<TPeriodoLocacao> aberto = {{EncodeDate(2024, 6, 3), 0}};
  EXPECT_EQ(TmoxORais::GetQtdLocacaoNoMes(aberto, 12, 2024), 1);
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(aberto, 12, 2024), 31);
  // From 3 to 30 June, both included, is 28 days.
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(aberto, 6, 2024), 28);
  EXPECT_TRUE(TmoxORais::EhUtimaLocacaoNoMes(EncodeDate(2024, 12, 5), aberto, 12));

  // Two periods in March: the date must come after both starts.
  const std::vector<TPeriodoLocacao> dois = {{EncodeDate(2024, 1, 2), EncodeDate(2024, 3, 9)},
                                             {EncodeDate(2024, 3, 10), 0}};
  // March is shared by both periods: 1 to 9 gives 9 days and 10 to 31 gives 22, together 31.
  EXPECT_EQ(TmoxORais::GetQtdLocacaoNoMes(dois, 3, 2024), 2);
  EXPECT_EQ(TmoxORais::GetQtdDiasLocacaoNoMes(dois, 3, 2024), 31);
  // 15 March lies after both starts, 2 January and 10 March. 5 March lies before the second start,
  // so it is not in the month's last rental.
  EXPECT_TRUE(TmoxORais::EhUtimaLocacaoNoMes(EncodeDate(2024, 3, 15), dois, 3));
  EXPECT_FALSE(TmoxORais::EhUtimaLocacaoNoMes(EncodeDate(2024, 3, 5), dois, 3));
  EXPECT_FALSE(TmoxORais::EhUtimaLocacaoNoMes(EncodeDate(2024, 3, 5), dois, 5));  // no period in May
}

TEST(RegrasRais, DatasTiposDeOutraEmpresaEDemissao) {
  const TDateTime limite = EncodeDate(2024, 12, 31);
  // A missing end (0) and an end past the limit both become the limit.
  EXPECT_EQ(TmoxORais::DataFim(0, limite), limite);
  EXPECT_EQ(TmoxORais::DataFim(EncodeDate(2025, 1, 3), limite), limite);
  // Adding 0.5 to a date means noon. The time of day must be dropped, or the result would not
  // equal the plain date.
  EXPECT_EQ(TmoxORais::DataFim(EncodeDate(2024, 5, 3) + 0.5, limite), EncodeDate(2024, 5, 3));
  // A leave that began before the year is counted from the lower limit, here 1 January.
  EXPECT_EQ(TmoxORais::DataIniAfast(EncodeDate(2023, 5, 3), EncodeDate(2024, 1, 1)), EncodeDate(2024, 1, 1));

  // When the first argument is 1, the second one decides: 3 is a works and 4 a service taker. With
  // 2 or 5 first, a second argument of 0 is enough for a service taker.
  EXPECT_FALSE(TmoxORais::EhTomador(0, 0));
  EXPECT_TRUE(TmoxORais::EhTomador(2, 0));
  EXPECT_TRUE(TmoxORais::EhTomador(5, 0));
  EXPECT_TRUE(TmoxORais::EhTomador(1, 4));
  EXPECT_FALSE(TmoxORais::EhTomador(1, 3));
  EXPECT_TRUE(TmoxORais::EhObra(1, 3));
  EXPECT_FALSE(TmoxORais::EhObra(2, 1));

  // A rental period matches the dismissal when it ends on that very day or is still open (0). An
  // end on 30 June does not match a dismissal on 15 August.
  const TDateTime dem = EncodeDate(2024, 8, 15);
  EXPECT_TRUE(TmoxORais::GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(dem, dem));
  EXPECT_TRUE(TmoxORais::GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(0, dem));
  EXPECT_FALSE(TmoxORais::GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(EncodeDate(2024, 6, 30), dem));
}

// The contract cursor read by position: deficiencies, hours, work regimes.
TEST(RegrasRais, IndicadoresDoContrato) {
  TmoxORais r;
  r.ACurFunc = std::make_unique<pl::TnClientDataSet>();
  // The indicators are read by column number, so the names are mere fillers. There must be 37
  // columns because the highest position used below is 36.
  for (int i = 0; i < 37; ++i) r.ACurFunc->AddField("C" + std::to_string(i), pl::ftString, 10);
  r.ACurFunc->CreateDataSet();
  r.ACurTipoContrato = std::make_unique<pl::TnClientDataSet>();
  r.ACurTipoContrato->AddField("CODIGOTIPOCONTR", pl::ftInteger);
  r.ACurTipoContrato->AddField("TIPOCONTR", pl::ftString, 2);
  r.ACurTipoContrato->CreateDataSet();
  // Two contract types are enough: the rows below use code 2, which exists here with type "03",
  // and code 9, which does not.
  r.ACurTipoContrato->AppendRecord({1, "01"});
  r.ACurTipoContrato->AppendRecord({2, "03"});
  r.ACurTipoContrato->SetIndexFieldNames("CODIGOTIPOCONTR");

  // The results do not follow the column order: 27 gives 3 while 28 gives 2. Columns 29 and 30
  // share the result 4, so setting both still gives 4, whereas 26 and 27 together give 5, a value
  // of its own.
  struct C {
    std::vector<int> deficiencias;  // columns set to "1"
    int esperado;
  } casos[] = {{{}, 0}, {{26}, 1}, {{28}, 2}, {{27}, 3}, {{29}, 4}, {{30}, 4}, {{29, 30}, 4}, {{31}, 6}, {{26, 27}, 5}};
  for (const C& c : casos) {
    std::vector<Variant> linha(37, Variant("0"));
    for (int col : c.deficiencias) linha[static_cast<std::size_t>(col)] = "1";
    // Emptying first leaves the cursor with just the row under test. Otherwise rows of earlier
    // cases would remain beside it.
    r.ACurFunc->EmptyDataSet();
    r.ACurFunc->AppendRecord(linha);
    EXPECT_EQ(r.PegarDeficiencia(), c.esperado) << c.deficiencias.size();
  }

  std::vector<Variant> linha(37, Variant("0"));
  linha[18] = "44";
  linha[33] = "2";
  linha[34] = "101";
  linha[36] = "4";
  r.ACurFunc->EmptyDataSet();
  r.ACurFunc->AppendRecord(linha);
  EXPECT_EQ(r.PegarInformacaoCargaHorariaSemanal(), 44);
  EXPECT_EQ(r.PegarInformacaoTrabalhoIntermitente(), "0");
  EXPECT_EQ(r.PegarInformacaoTrabalhoParcial(), "1");
  EXPECT_EQ(r.PegarInformacaoTeleTrabalho(), "1");
  // Only columns 33, 34 and 36 change for the second round. Column 18 still holds 44, yet the
  // weekly hours become 1, so that column alone does not decide them.
  linha[33] = "9";  // a contract type without row
  linha[34] = "111";
  linha[36] = "1";
  r.ACurFunc->EmptyDataSet();
  r.ACurFunc->AppendRecord(linha);
  EXPECT_EQ(r.PegarInformacaoCargaHorariaSemanal(), 1);
  EXPECT_EQ(r.PegarInformacaoTrabalhoIntermitente(), "1");
  EXPECT_EQ(r.PegarInformacaoTrabalhoParcial(), "0");
  EXPECT_EQ(r.PegarInformacaoTeleTrabalho(), "0");
}

// Covers both forms of the lookup: one table split by other company, one without that column. The
// structure code tells the kinds apart: 98.01.10 and 98.01.01 count as normal FGTS or GRFC,
// 98.01.12 as GRFC on vacation.
TEST(RegrasRais, EventosDeFGTSDaRescisao) {
  pl::TnClientDataSet rat;
  rat.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  rat.AddField("CODIGOOUTEMP", pl::ftInteger);
  rat.AddField("CODIGOESTRUT", pl::ftString, 20);
  rat.CreateDataSet();
  rat.AppendRecord({1, 5, "98.01.10"});
  rat.AppendRecord({2, 5, "98.01.12"});
  // The index leads with contract and other company and ends with the structure code.
  rat.SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOESTRUT");
  EXPECT_TRUE(TmoxORais::TemEventoFGTSNormalOuGRFCRateio(rat, 1, 5));
  // The same contract with other company 6 finds nothing: an event apportioned to company 5 must
  // not count for another.
  EXPECT_FALSE(TmoxORais::TemEventoFGTSNormalOuGRFCRateio(rat, 1, 6));
  EXPECT_FALSE(TmoxORais::TemEventoFGTSGRFCSobreFeriasRateio(rat, 1, 5));
  EXPECT_TRUE(TmoxORais::TemEventoFGTSGRFCSobreFeriasRateio(rat, 2, 5));

  pl::TnClientDataSet sem;
  sem.AddField("CODIGOFUNCCONTR", pl::ftInteger);
  sem.AddField("CODIGOESTRUT", pl::ftString, 20);
  sem.CreateDataSet();
  sem.AppendRecord({3, "98.01.01"});
  sem.SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOESTRUT");
  EXPECT_TRUE(TmoxORais::TemEventoFGTSNormalOuGRFCSemRateio(sem, 3));
  EXPECT_FALSE(TmoxORais::TemEventoFGTSGRFCSobreFeriasSemRateio(sem, 3));
  // A contract with no rows gives false and does not raise an error.
  EXPECT_FALSE(TmoxORais::TemEventoFGTSNormalOuGRFCSemRateio(sem, 4));
}

// Adding a record returns its zero-based index, which is then the key for fetching it.
TEST(DadosRais, RegistrosPorIndice) {
  TRais rais;
  EXPECT_EQ(rais.AddReg1(), 0);
  EXPECT_EQ(rais.AddReg1(), 1);
  TReg1& r = rais.GetReg1(1);
  EXPECT_EQ(r.AddReg2(), 0);
  r.GetReg2(0).CodigoFuncContr = 7;
  // Fetching the record again and finding 7 shows that the getters hand out the stored record.
  // With copies, the assignment above would be lost.
  EXPECT_EQ(rais.GetReg1(1).GetReg2(0).CodigoFuncContr, 7);
  EXPECT_EQ(rais.TotalReg1(), 2);
  // Two records exist, so index 2 is the first one past the end. It must raise an exception rather
  // than return a record.
  EXPECT_THROW(rais.GetReg1(2), pl::Exception);
  EXPECT_THROW(r.GetReg2(1), pl::Exception);
}

}  // namespace

namespace {

// In a fixed-width file a wrong width or start makes a reader take the wrong characters. The total
// length is checked together with samples of widths, types and start positions, among them fields
// far into the record.
TEST(LeiauteRais, RegistrosDe584ComAsLargurasDoLeiaute) {
  EXPECT_EQ(LeiauteRaisReg1().Tamanho(), 584);
  EXPECT_EQ(LeiauteRaisReg2().Tamanho(), 584);
  EXPECT_EQ(LeiauteRaisReg1().Campo("Nome").Largura(), 52);
  EXPECT_EQ(LeiauteRaisReg1().Campo("Bairro").Largura(), 19);
  EXPECT_EQ(LeiauteRaisReg1().Campo("E-mail").Tipo, TnTipoCampo::Texto);
  EXPECT_EQ(LeiauteRaisReg1().Campo("Inscrição").Tipo, TnTipoCampo::Numero);
  EXPECT_EQ(LeiauteRaisReg2().Campo("Remuneração Dezembro").De, 262);
  EXPECT_EQ(LeiauteRaisReg2().Campo("Remuneração Dezembro").Tipo, TnTipoCampo::Valor);
  EXPECT_EQ(LeiauteRaisReg2().Campo("Horas trabalhadas Dezembro").De, 536);
  EXPECT_EQ(LeiauteRaisReg2().Campo("Fim do terceiro afastamento").De, 333);
  EXPECT_EQ(LeiauteRaisReg2().Campo("CTPS número e série").Largura(), 13);
}

}  // namespace
