// Procedure 024: hour averages whose divisor follows the months found, and
// the frame rules on settled vacation receipts and the procedure-090 base
// that the hour-average base consults.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "wagecore/averages/nmoxOProced023.h"
#include "wagecore/averages/nmoxOProced024.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"
#include "wagecore/tests/MediasApoio.h"

using namespace teste_medias;

namespace {

// Competences are held as the first day of their month, so the rows fed in and the window bounds
// expected later compare equal as exact dates.
pl::TDateTime M(int ano, int mes) { return pl::EncodeDate(ano, mes, 1); }

// The termination row: company, contract and the termination date (column 8).
std::unique_ptr<pl::TnClientDataSet> Rescisao(pl::TDateTime data) {
  std::vector<teste_container::TColuna> colunas;
  std::vector<pl::Variant> linha;
  // Fills 45 columns because the termination row is read by position. Columns 0 and 1 carry
  // company 1 and contract 7, column 8 the date, and the rest stay at zero.
  for (int i = 0; i < 45; ++i) {
    colunas.push_back({i == 0 ? "CODIGOEMPRESA" : i == 1 ? "CODIGOFUNCCONTR" : "C" + std::to_string(i),
                       i == 8 ? pl::ftDate : pl::ftInteger});
    linha.push_back(i == 0 ? pl::Variant(1) : i == 1 ? pl::Variant(7) : i == 8 ? D(data) : pl::Variant(0));
  }
  return Cursor(colunas, {linha});
}

// One earlier calculation row of event 200. The hours in refer are minutes, and the defaults
// describe an ordinary payroll. A row of an agreement payroll sets both tipoCalc and sindDiss.
struct TLinha {
  pl::TDateTime compet;
  int per;
  double refer;
  int tipoCalc = 1;
  int sindDiss = 0;
};

class TCenario024 {
 public:
  // Builds a container whose event 100 averages event 200 through type 61, the same triple that
  // Rodar passes on. The history starts empty, so a test that never calls Linhas still has a
  // cursor to read. NovaMemoria starts the shared calculation memory afresh, so no text carries
  // over from an earlier scenario.
  TCenario024(const std::string& estrutura, std::map<int, int> sindicato, int tipoCalc = 1,
              pl::TDateTime compet = M(2024, 3)) {
    PrepararContainer(c, 24, estrutura, sindicato);
    Excecao(c, {});
    c.FCodigoTipoCalc = std::uint8_t(tipoCalc);
    c.FCompet = compet;
    c.FDataInicial = compet;
    c.FDataFinal = pl::EndOfTheMonth(compet);
    proc.SetContainer()(&c);
    teste_procedimento::SubstituirPassosExternos(proc.BasePack());
    proc.SetCodigoEvento(100);
    proc.BasePack()._SetEstruturaEvento(estrutura);
    c.FcurEventoBase = Cursor({{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"},
                               {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat}, {"CODIGOPROCEDREF"}},
                              {{100, 1, 200, 61, "01.01.01.04", 0.0, 24}}, "CODIGOEVENTO");
    Linhas({});
    pl::MemCalc()->NovaMemoria();
  }

  // Replaces the whole history cursor instead of adding to it, so a second call discards the rows
  // of the first. Fields not in TLinha get fixed fillers, and structure and event match the base
  // row set up in the constructor.
  void Linhas(const std::vector<TLinha>& linhas) {
    std::vector<std::vector<pl::Variant>> l;
    for (const auto& x : linhas)
      l.push_back({"01.01.01.04", 200, D(x.compet), x.per, 0.0, x.refer, 0.0, x.tipoCalc, pl::Variant(),
                   pl::Variant(), pl::Variant(), 0, 0, 0, 0, 1, 0, x.sindDiss, 0});
    c.FcurCalculoEvento = Cursor(
        {{"CodigoEstrut", pl::ftString}, {"CodigoEvento"}, {"Compet", pl::ftDate}, {"CodigoPerCalculo"},
         {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}, {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc"},
         {"DataPgto", pl::ftDate}, {"DataInicialFolha", pl::ftDate}, {"DataFinalFolha", pl::ftDate},
         {"CodigoPerCalcCompl"}, {"CodigoEmpresaImp"}, {"CodigoPerCalcImp"}, {"SeqCalculo"}, {"TipoEvento"},
         {"TipoDctoCompl"}, {"CodigoSindDissidioEmp"}, {"IncidEsocialCP"}},
        l, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }

  // The base event's hours in the calculation being made.
  void HorasDoMes(double refer) {
    // The pointer starts null and is used right after the call, so EncontrarEvento has to deliver
    // an entry here; the last argument asks for one even though event 200 has none yet.
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(200, e, true);
    e->Referencia = refer;
  }

  // The order matters: union settings first, then the average data that depends on them, then the
  // base cursor placed on event 100, and last the calculation of the type for that row.
  void Rodar() {
    proc.RangeSindicato(100);
    proc.CarregarDadosMedia();
    c.FcurEventoBase->FindKey({pl::Variant(100)});
    proc.CalcularTipo(100, 200, 61, 1);
  }

  double Total() { return c.EncontrarTipo(100, 0, 61)->Total; }

  TCalculoContainer c;
  TmoxOProced024 proc;
};

const std::map<int, int> kDoze = {{6, 12}, {7, 12}, {8, 12}};
// The minutes add up to 600 + 300 + 900 + 600 = 2400, spread over four months of the window that
// ends in March 2024. Several expected values below rest on that sum.
const std::vector<TLinha> kQuatroMeses = {
    {M(2023, 5), 1, 600}, {M(2023, 8), 2, 300}, {M(2023, 11), 3, 900}, {M(2024, 1), 4, 600}};

TEST(MediasHora024, DivisorPelosMesesEncontrados) {
  struct Caso {
    const char* nome;
    const char* estrutura;
    int tipoCalc;
    pl::TDateTime compet;
    double horasDoMes;
    std::vector<TLinha> linhas;
    int divisor;
    double total;
  };
  auto comDissidio = kQuatroMeses;
  comDissidio.push_back({M(2023, 6), 9, 500, tncfFolhaCompl, 3});
  // The same 2400 minutes, moved so that the last row is October 2023. December then has no row of
  // its own, and its 500 minutes can come in only through HorasDoMes: (2400 + 500) / 5 = 580.
  const std::vector<TLinha> ateOutubro = {
      {M(2023, 2), 1, 600}, {M(2023, 5), 2, 300}, {M(2023, 8), 3, 900}, {M(2023, 10), 4, 600}};
  const Caso casos[] = {
      // Four months with hours: divisor 4 where 023 keeps 12.
      {"mensal", "01.01.08.04", 1, M(2024, 3), 0, kQuatroMeses, 4, 2400.0 / 4},
      // The 13th of December adds the month being calculated: 4 + 1.
      {"13º na folha de dezembro", "04.02.08.01", 1, M(2023, 12), 500, ateOutubro, 5, 2900.0 / 5},
      // A 13th-salary calculation never adds it.
      {"13º salário", "04.02.08.01", tncfDecTerSal, M(2023, 12), 500, ateOutubro, 4, 2400.0 / 4},
      // A month of agreement payrolls only: found (5), then dropped as empty.
      {"mês só de dissídio", "01.01.08.04", 1, M(2024, 3), 0, comDissidio, 4, 2400.0 / 4},
  };
  for (const auto& k : casos) {
    TCenario024 s(k.estrutura, kDoze, k.tipoCalc, k.compet);
    s.Linhas(k.linhas);
    // With zero hours the event entry is not even created, so those cases also cover a month in
    // which event 200 does not occur.
    if (k.horasDoMes != 0) s.HorasDoMes(k.horasDoMes);
    s.Rodar();
    EXPECT_EQ(s.proc.DivisorEncontrado(), k.divisor) << k.nome;
    EXPECT_DOUBLE_EQ(s.Total(), k.total) << k.nome;
  }
}

TEST(MediasHora024, ComparadoAo023MesesSemHorasNaoContam) {
  // Dividing by the 12 of the union settings would give 200; the expected 600 shows that the eight
  // months without hours are left out of the divisor.
  TCenario024 s("01.01.08.04", kDoze);
  s.Linhas(kQuatroMeses);
  s.Rodar();
  // 023 would divide the same 2,400 minutes by the 12 months of the window.
  EXPECT_DOUBLE_EQ(s.Total(), 600);
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 3));
  EXPECT_EQ(s.proc.CompetFinal(), M(2024, 3));
}

TEST(MediasHora024, LicencaMaternidadeSeisMesesComDivisorDoSindicato) {
  // The fixed clock is shared by the whole test program. It is put back to 0 straight after Rodar,
  // so later tests do not run in February 2024.
  pl::SetDataHoraFixa(pl::EncodeDate(2024, 2, 15));  // no leave row: the leave starts today
  // The scenario's competence is March 2024, yet the window must end in February, because it
  // follows the start of the leave. It spans six months although setting 6 says 12. The total is
  // (600 + 600 + 300) / 3 = 500.
  TCenario024 s("02.11.08.01", {{6, 12}, {7, 10}, {8, 8}});
  s.Linhas({{M(2023, 9), 1, 600}, {M(2023, 11), 2, 600}, {M(2024, 1), 3, 300}});
  s.Rodar();
  pl::SetDataHoraFixa(0);
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 8));
  EXPECT_EQ(s.proc.CompetFinal(), M(2024, 2));
  EXPECT_EQ(s.proc.MesesMedia(), 6);
  EXPECT_EQ(s.proc.DivisorEncontrado(), 3);  // the union's 10, lowered to the months found
  EXPECT_DOUBLE_EQ(s.Total(), 500);
}

TEST(MediasHora024, MaiorMesesDoSindicatoAntesDaBase) {
  // Setting 8 is the one changed from the usual 12, and its 2 is what GetMaior must return, even
  // though four months with hours are available.
  TCenario024 s("01.01.08.04", {{6, 12}, {7, 12}, {8, 2}});
  s.Linhas(kQuatroMeses);
  s.Rodar();
  EXPECT_EQ(s.proc.GetMaior(), 2);
  EXPECT_FALSE(s.proc.DesconsMenorValor());
}

TEST(MediasHora024, FeriasRescisaoTerminaNoMesDaRescisao) {
  // Acquisition from 1 April, vacation settled in a termination on 10 March:
  // the window ends at the first day of the termination month.
  TCenario024 s("05.11.08.01", {{6, 12}, {7, 12}, {8, 12}, {9, 1}}, tncfRescisao, M(2024, 3));
  s.c.curRescisao = Rescisao(pl::EncodeDate(2024, 3, 10));
  // The receipt is filled before it is moved, since push_back hands its ownership to the container
  // and leaves the local pointer null.
  auto recibo = std::make_unique<TDadosFerias>();
  recibo->TipoRecibo = 3;
  recibo->DataInicialPerAquis = pl::EncodeDate(2023, 4, 1);
  recibo->DataFinalPerAquis = pl::EncodeDate(2024, 3, 31);
  recibo->DataInicialFerias = pl::EncodeDate(2024, 3, 10);
  s.c.FDadosFeriasRecibo.push_back(std::move(recibo));
  s.Linhas(kQuatroMeses);
  s.Rodar();
  EXPECT_EQ(s.proc.CompetInicial(), M(2023, 4));
  EXPECT_EQ(s.proc.CompetFinal(), M(2024, 3));
}

TEST(MediasHora024, RegistradoPeloNomeDoProcedimento) {
  // Creating the object by its name goes through the class registry, so the cast fails if the name
  // is tied to another class.
  auto obj = pl::FindClass("TmoxOProced024").Criar();
  EXPECT_NE(dynamic_cast<TmoxOProced024*>(obj.get()), nullptr);
}

// ---- Frame rules consulted by the hour-average base ------------------------------------------------

TEST(RegrasRecibosFerias, RecibosQuitadosNaRescisao) {
  // The three flags are independent answers, not one classification: a period that starts on the
  // termination date is indemnified and proportional at once. A period that ended before the
  // termination is expired, and one still running is proportional. Type 7 counts only in an
  // agreement, and type 1 never counts.
  struct Caso {
    const char* nome;
    int tipoRecibo;
    bool resilicao;
    pl::TDateTime inicio, fim;  // acquisition period
    bool vencido, indenizado, proporcional;
  };
  // The date is the boundary of the rules. Dates count in days, so resc - 1 is 9 March 2024, the
  // latest end that still makes a period expired.
  const pl::TDateTime resc = pl::EncodeDate(2024, 3, 10);
  const Caso casos[] = {
      {"vencido", 3, false, pl::EncodeDate(2022, 4, 1), pl::EncodeDate(2023, 3, 31), true, false, false},
      {"proporcional", 3, false, pl::EncodeDate(2023, 4, 1), pl::EncodeDate(2024, 3, 31), false, false, true},
      {"começa na rescisão", 3, false, resc, pl::EncodeDate(2025, 3, 9), false, true, true},
      {"termina na véspera", 3, false, pl::EncodeDate(2023, 3, 10), resc - 1, true, false, false},
      {"tipo 7 em acordo", 7, true, pl::EncodeDate(2022, 4, 1), pl::EncodeDate(2023, 3, 31), true, false, false},
      {"tipo 7 sem acordo", 7, false, pl::EncodeDate(2022, 4, 1), pl::EncodeDate(2023, 3, 31), false, false, false},
      {"recibo de férias", 1, false, pl::EncodeDate(2022, 4, 1), pl::EncodeDate(2023, 3, 31), false, false, false},
  };
  for (const auto& k : casos) {
    TCalculoContainer c;
    // Company 1 and contract 7 repeat the first two columns written by Rescisao, so the
    // termination row belongs to the contract being calculated.
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.curRescisao = Rescisao(resc);
    c.FCalculandoResilicao = k.resilicao;
    TDadosFerias r;
    r.TipoRecibo = k.tipoRecibo;
    r.DataInicialPerAquis = k.inicio;
    r.DataFinalPerAquis = k.fim;
    EXPECT_EQ(regras_proced::ReciboFeriasVencido(c, r), k.vencido) << k.nome;
    EXPECT_EQ(regras_proced::ReciboFeriasInd(c, r), k.indenizado) << k.nome;
    EXPECT_EQ(regras_proced::ReciboFeriasProporcionalInd(c, r), k.proporcional) << k.nome;
  }
}

TEST(RegrasRecibosFerias, BaseDeEventoDoProcedimento90) {
  TCalculoContainer c;
  // Event 300 (procedure 90) has 200 in its base; 400 (procedure 1) has 201.
  c.FCloneCurBaseEvento = Cursor({{"CODIGOEVENTO"}, {"OPERADOR"}, {"CODIGOEVENTOUTIL"}, {"CODIGOTIPO"}},
                                 {{300, 1, 200, 1}, {400, 1, 201, 1}}, "CODIGOEVENTOUTIL");
  // This check has to stay before the next assignment, because it covers the state in which the
  // cursor of procedure-090 events was never set.
  EXPECT_FALSE(regras_proced::HeBaseProced90(c, 200));  // no event of procedure 90 at all
  c.FCloneCurEventoProced90 = Cursor({{"CODIGOPROCED"}, {"CODIGOEVENTO"}}, {{90, 300}}, "CODIGOPROCED;CODIGOEVENTO");
  // The lookup takes two steps: 200 is in the base of event 300, and 300 is listed under procedure
  // 90. For 201 the second step fails, since 400 is not listed; for 202 the first one does, since
  // no base contains it.
  EXPECT_TRUE(regras_proced::HeBaseProced90(c, 200));
  EXPECT_FALSE(regras_proced::HeBaseProced90(c, 201));
  EXPECT_FALSE(regras_proced::HeBaseProced90(c, 202));
}

TEST(RegrasRecibosFerias, MediasDeHoraUsamAsRegrasDoFrame) {
  // Both objects are cast to the shared base so that the list has a single element type. Each raw
  // pointer passes to a unique_ptr at the top of the loop body, before anything else can happen to
  // it.
  for (auto* p : {static_cast<TmoxOProcedBaseMediaHora*>(new TmoxOProced023), static_cast<TmoxOProcedBaseMediaHora*>(new TmoxOProced024)}) {
    std::unique_ptr<TmoxOProcedBaseMediaHora> proc(p);
    TCalculoContainer c;
    proc->SetContainer()(&c);
    TDadosFerias r;
    r.TipoRecibo = 1;
    // None of the three rules is replaced here, unlike in scenarios that assign their own, so the
    // answers come from what the objects set up themselves. The container has no termination row
    // and no base cursors, and the answer must still be false.
    EXPECT_FALSE(proc->FReciboFeriasVencido(r));
    EXPECT_FALSE(proc->FReciboFeriasInd(r));
    EXPECT_FALSE(proc->FHeBaseProced90(100));
  }
}

}  // namespace
