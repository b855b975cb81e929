#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using teste_container::Cursor;

TEST(ProcedimentoFrame, DivisorDoDecimoTerceiroPeloTipoDeContrato) {
  const std::vector<std::pair<std::string, int>> casos = {{"1", 365}, {"0", 12}, {"", 12}, {"2", 12}};
  for (const auto& [porDias, divisor] : casos) {
    TCenario s({{.Codigo = 100}});
    s.TipoContrato(porDias);
    s.Executar(100);
    EXPECT_EQ(s.pack().FDividir13, divisor) << "ProporcCalculo13Dia '" << porDias << "'";
  }
}

TEST(ProcedimentoFrame, LimitesDoResultadoEGravacao) {
  struct TCaso {
    const char* nome;
    int evento;
    double valor, minimo, maximo;
    double esperado;
    bool gravar;
  };
  const TCaso casos[] = {
      {"zero nunca sobe ao mínimo", 100, 0, 100, 0, 0, false},
      {"positivo abaixo do mínimo", 100, 50, 100, 0, 100, true},
      {"máximo zero é sem máximo", 100, 500, 0, 0, 500, true},
      {"acima do máximo", 100, 500, 0, 300, 300, true},
      {"negativo vira zero", 100, -20, 0, 0, 0, false},
      {"negativo do evento 5020 fica", 5020, -20, 0, 0, -20, true},
      {"evento acima de 13000 nunca gravado", 13001, 50, 0, 0, 50, false},
  };
  for (const auto& caso : casos) {
    TCenario s({{.Codigo = caso.evento, .Minimo = caso.minimo, .Maximo = caso.maximo}});
    s.proc.Valores[0] = caso.valor;
    s.proc.Base = caso.valor < 0 ? 10 : 0;
    s.proc.Referencia = caso.valor < 0 ? 5 : 0;
    s.Executar(caso.evento);
    const TDadosEvento& e = s.Evento(caso.evento);
    EXPECT_DOUBLE_EQ(e.Valor, caso.esperado) << caso.nome;
    EXPECT_EQ(e.Gravar, caso.gravar) << caso.nome;
    EXPECT_EQ(e.Acumular, caso.gravar) << caso.nome;
    if (caso.valor < 0 && caso.evento != 5020) {
      EXPECT_EQ(e.Base, 0) << caso.nome;
      EXPECT_EQ(e.Referencia, 0) << caso.nome;
    }
  }
}

TEST(ProcedimentoFrame, TotaisDoDecimoTerceiroEAnualNaoInformados) {
  TCenario s({{.Codigo = 100}});
  s.proc.Valores[0] = 250;
  s.Executar(100);
  const TDadosEvento& e = s.Evento(100);
  EXPECT_DOUBLE_EQ(e.ValorTotal13Adto, 250);
  EXPECT_DOUBLE_EQ(e.ValorTotal13Int, 250);
  EXPECT_DOUBLE_EQ(e.ValorTotalAnual, 0);

  s.proc.Passo = [&s](int) {
    s.proc.SetResultadoValor(300);
    s.proc.SetValorTotal13Int(400);
  };
  s.Executar(100);
  EXPECT_DOUBLE_EQ(s.Evento(100).ValorTotalAnual, 400);  // the integral 13th total, not the value
  EXPECT_DOUBLE_EQ(s.Evento(100).ValorTotal13Adto, 300);
}

// Event 100 is substituted by event 200, which already has a value.
class Substituicao : public ::testing::Test {
 protected:
  void SetUp() override {
    s.c.FcurEventoSubst =
        Cursor({{"CODIGOEVENTO"}, {"CODIGOEVENTOSUBST"}}, {{100, 150}, {100, 200}}, "CODIGOEVENTO");
    TDadosEvento* outro = nullptr;
    s.c.EncontrarEvento(200, outro, true);
    outro->Valor = 10;
    s.proc.Valores[0] = 80;
    s.proc.Base = 1000;
    s.proc.Referencia = 30;
  }
  TCenario s{{{.Codigo = 100}, {.Codigo = 150}, {.Codigo = 200}}};
};

TEST_F(Substituicao, EventoSubstituidoFicaZeradoSemGravar) {
  s.Executar(100);
  const TDadosEvento& e = s.Evento(100);
  EXPECT_EQ(e.Valor, 0);
  EXPECT_EQ(e.Base, 0);
  EXPECT_EQ(e.Referencia, 0);
  EXPECT_FALSE(e.Gravar);
  EXPECT_FALSE(e.Acumular);
}

TEST_F(Substituicao, ComplementarDeDissidioVoltaAGravarEAcumular) {
  s.c.FCodigoTipoCalc = tncfFolhaCompl;
  s.c.FCodigoSindDissidioEmp = 4;
  s.c.FTipoDctoCompl = 3;
  s.proc.Passo = [&s = s](int) {
    s.proc.SetResultadoValor(80);
    s.proc.SetResultadoBase(1000);
  };
  s.Executar(100);
  const TDadosEvento& e = s.Evento(100);
  EXPECT_EQ(e.Valor, 0);
  // Value and base are zero, so the closing rule drops the recording again.
  EXPECT_FALSE(e.Gravar);
  EXPECT_TRUE(s.pack().FGravar);
  EXPECT_TRUE(s.pack().FAcumular);
}

TEST(ProcedimentoFrame, AdiantamentoSalarialGravaSoSeusEventos) {
  struct TCaso {
    int evento, proced;
    bool gravar;
  };
  const TCaso casos[] = {{100, 1, false}, {100, 12, true}, {100, 81, true}, {5002, 1, true},
                         {5021, 1, true}, {5040, 1, true}, {5060, 1, false}};
  for (const auto& caso : casos) {
    TCenario s({{.Codigo = caso.evento, .Proced = caso.proced}});
    s.c.FCodigoTipoCalc = tncfAdiantSal;
    s.proc.Valores[0] = 10;
    s.Executar(caso.evento);
    EXPECT_EQ(s.Evento(caso.evento).Gravar, caso.gravar) << caso.evento << " proc " << caso.proced;
    EXPECT_EQ(s.Evento(caso.evento).Acumular, caso.gravar) << caso.evento << " proc " << caso.proced;
  }
}

TEST(ProcedimentoFrame, FalhasDoProcedimento) {
  TCenario s({{.Codigo = 100, .Proced = 3}});
  s.proc.Passo = [&s](int) {
    s.proc.SetResultadoValor(70);
    throw EmoxOProcedBase("abandonar");
  };
  EXPECT_NO_THROW(s.Executar(100));
  EXPECT_EQ(s.Evento(100).Valor, 0);  // ended where it stopped: nothing stored

  s.proc.Passo = [](int) { throw pl::Exception("Divisão inválida"); };
  try {
    s.Executar(100);
    FAIL() << "a falha do procedimento deveria parar o cálculo";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(),
              std::string("Código Evento: 100 Código Procedimento: 3 Erro: \r\nDivisão inválida"));
  }
}

TEST(ProcedimentoFrame, ProcedimentoSemContainerAvisaEmVezDeParar) {
  TmoxOProcedBase proc;
  try {
    proc.Executar()(100);
    FAIL() << "sem contêiner o evento não pode ser calculado";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), std::string("Procedimento executado sem o contêiner do cálculo"));
  }
}

TEST(ProcedimentoFrame, SemCalculoDoProcedimentoNadaEGravado) {
  TCenario s({{.Codigo = 100}});
  s.proc.Valores[0] = 90;
  s.proc.Calcula = false;
  s.Executar(100);
  EXPECT_EQ(s.Evento(100).Valor, 0);
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 90);
}

// Teacher with two class types calculated separately.
class PorTipoAula : public ::testing::Test {
 protected:
  void Preparar(int evento, double maximo) {
    s = std::make_unique<TCenario>(std::vector<TEventoLimite>{{.Codigo = evento, .Maximo = maximo}}, true);
    s->c.FUtilCalcProfNovo = true;
    std::vector<teste_container::TColuna> colunas;
    for (int i = 0; i < 11; ++i)
      colunas.push_back({"C" + std::to_string(i), i == 10 ? pl::ftString : pl::ftInteger});
    auto linha = [](int tipo, const char* descr) {
      std::vector<pl::Variant> l(11, pl::Variant(0));
      l[0] = 1;
      l[1] = 7;
      l[2] = tipo;
      l[10] = descr;
      return l;
    };
    s->c.FcurFuncContratoProf = Cursor(colunas, {linha(1, "Fundamental"), linha(2, "Médio")}, "C0;C1;C2");
    for (int tipo : {1, 2}) {
      auto contrato = std::make_unique<TContratoTipoAula>();
      contrato->CodigoProfTipoAula = tipo;
      s->c.FContratosTipoAula[tipo] = std::move(contrato);
    }
    s->proc.Valores = {{1, 100}, {2, 50}};
  }
  std::unique_ptr<TCenario> s;
};

TEST_F(PorTipoAula, MaximoDoTotalRepartidoNaProporcao) {
  Preparar(100, 120);
  s->Executar(100);
  EXPECT_DOUBLE_EQ(s->Evento(100).Valor, 120);
  EXPECT_DOUBLE_EQ(s->c.GetEventoTipoAula(100, 1)->Valor, 80);
  EXPECT_DOUBLE_EQ(s->c.GetEventoTipoAula(100, 2)->Valor, 40);
  EXPECT_EQ(s->pack().FCodigoProfTipoAula, 0);
  EXPECT_TRUE(s->pack().FDescrTipoAula.empty());
}

TEST_F(PorTipoAula, EventosDeTotalFicamComOUltimoTipoDeAula) {
  for (int evento : {5001, 5015, 5016, 5017}) {
    Preparar(evento, 0);
    s->Executar(evento);
    EXPECT_DOUBLE_EQ(s->Evento(evento).Valor, 50) << evento;
  }
  Preparar(100, 0);
  s->Executar(100);
  EXPECT_DOUBLE_EQ(s->Evento(100).Valor, 150);
}

}  // namespace

namespace {

using namespace teste_procedimento;

TEST(ProcedimentoHoras, ProfessorSemTipoDeAulaGuardaASomaNaPrimeiraPergunta) {
  TCenario s({{.Codigo = 100}});
  s.c.FUtilCalcProfNovo = true;
  auto horas = [&s](int tipoAula, int diurnas, int noturnas) {
    TDadosSituacaoTipoAula* h = nullptr;
    s.c.EncontrarTipoSitTipoAula(h, tntsFerias, tipoAula, true);
    h->HorasDiurnas = diurnas;
    h->HorasNoturnas = noturnas;
  };
  for (int tipo : {1, 2}) {
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipo;
    s.c.FContratosTipoAula[tipo] = std::move(contrato);
  }
  horas(1, 600, 60);
  horas(2, 300, 0);
  TDadosSituacao* total = s.pack()._GetHorasPreCalc(tntsFerias);
  EXPECT_EQ(total->HorasDiurnas, 900);
  EXPECT_EQ(total->HorasNoturnas, 60);
  horas(2, 1000, 0);  // later changes of a class type are not seen
  EXPECT_EQ(s.pack()._GetHorasPreCalc(tntsFerias)->HorasDiurnas, 900);
  // A situation without hours in any class type is kept with no type.
  EXPECT_EQ(s.pack()._GetHorasPreCalc(tntsAbonoFerias)->TipoSit, static_cast<TnTipoSit>(0));
}

TEST(ProcedimentoFeriasParceladas, ResultadoSomadoNoMovimentoDeFerias) {
  TCenario s({{.Codigo = 100, .Estrut = "03.01.01.01"}});
  s.c.FCodigoTipoCalc = tncfFerias;
  s.c.FSeqReciboFerias = 2;
  s.c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  s.c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  s.c.FCloneCurEventoEstrut = CursorEventos({{.Codigo = 100, .Estrut = "03.01.01.01"}});
  s.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 15; ++i) {
    pl::TFieldType tipo = pl::ftInteger;
    if (i == 2 || i == 14) tipo = pl::ftString;
    if (i == 5 || i == 11 || i == 12) tipo = pl::ftDate;
    if (i >= 7 && i <= 10) tipo = pl::ftFloat;
    colunas.push_back({"C" + std::to_string(i), tipo});
  }
  s.c.FcurFeriasMovim = teste_container::Cursor(colunas, {}, "C0;C1;C2;C3;C4;C5");
  s.pack().FResultadoValor = 300;
  s.pack().FResultadoReferencia = 10;
  s.pack()._GravarValorEmMemoriaNoEventoVariavel("03.01.01.01");
  s.pack()._GravarValorEmMemoriaNoEventoVariavel("03.01.01.01");
  pl::TnClientDataSet& m = *s.c.FcurFeriasMovim;
  ASSERT_EQ(m.RecordCount(), 1);
  m.First();
  EXPECT_EQ(m.Fields(3)->AsInteger(), 100);
  EXPECT_EQ(m.Fields(4)->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(m.Fields(7)->AsFloat(), 600);  // repeated calls accumulate
  EXPECT_DOUBLE_EQ(m.Fields(8)->AsFloat(), 20);
  EXPECT_DOUBLE_EQ(m.Fields(11)->AsDateTime(), pl::EncodeDate(2024, 3, 31));

  // A single-receipt vacation keeps nothing.
  s.c.FSeqReciboFerias = 1;
  s.c.FcurFeriasMovim->EmptyDataSet();
  s.pack()._GravarValorEmMemoriaNoEventoVariavel("03.01.01.01");
  EXPECT_EQ(s.c.FcurFeriasMovim->RecordCount(), 0);
}

}  // namespace
