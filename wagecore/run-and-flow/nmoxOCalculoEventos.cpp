// The events of one employee contract: the entries that calculate and then
// record, the band-search driver, one complete calculation of the events,
// the ordered walk, the gate of the closing sequences and the hours of the
// pre-calculation.
#include <string>
#include <string_view>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of the event cursor.
constexpr int kEvCodigo = 1;
constexpr int kEvProced = 2;
constexpr int kEvEstrut = 3;

// A null pointer or a null field counts as false. For text only the five listed values are true,
// so "SIM" or "true" reads as false; other types are true when the integer is not zero.
bool Verdadeiro(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return false;
  if (f->DataType() == pl::ftString) {
    const std::string v = f->AsString();
    return v == "1" || v == "S" || v == "s" || v == "T" || v == "t";
  }
  return f->AsInteger() != 0;
}

// A column of the current row of a cursor that may be missing or empty.
const pl::TField* Campo(const pl::TnClientDataSet* ds, int coluna) {
  // The checks run from the pointer to the column count, so an absent, closed, empty or exhausted
  // cursor gives null instead of a read of a row that is not there. Callers still have to test
  // IsNull on the field they get back.
  if (ds == nullptr || !ds->Active() || ds->IsEmpty() || ds->Eof() || coluna >= ds->FieldCount()) return nullptr;
  return ds->Fields(coluna);
}

// Returns 0 when there is no usable employee row or the column is absent or null, so the
// comparisons with 111 further down simply fail in those cases.
int CategoriaESocial(const TCalculoContainer& c) {
  const pl::TnClientDataSet* f = c.FcurFuncionario.get();
  if (f == nullptr || !f->Active() || f->IsEmpty() || f->Eof()) return 0;
  const pl::TField* campo = f->FindField("CATEGESOCIAL");
  return campo != nullptr && !campo->IsNull() ? campo->AsInteger() : 0;
}

// substr cuts at the end of the text, so a text shorter than the prefix compares unequal instead
// of throwing.
bool ComecaCom(std::string_view texto, std::string_view prefixo) { return texto.substr(0, prefixo.size()) == prefixo; }

// The position of a cursor restored however the block ends.
class TGuardaPosicao {
 public:
  // Both the row number and the end-of-cursor state are kept, because a cursor standing past its
  // last row cannot be put back there by row number alone.
  explicit TGuardaPosicao(pl::TnClientDataSet& ds) : ds_(ds), registro_(ds.RecNo()), eof_(ds.Eof()) {}
  ~TGuardaPosicao() {
    // The destructor may run while another exception is unwinding, and one escaping from here
    // would end the program; a failed restore is therefore swallowed.
    try {
      if (eof_) {
        // Last followed by Next steps over the final row and brings the end-of-cursor state back.
        ds_.Last();
        ds_.Next();
      } else if (registro_ > 0 && ds_.RecNo() != registro_) {
        ds_.SetRecNo(registro_);
      }
    } catch (...) {
    }
  }
  TGuardaPosicao(const TGuardaPosicao&) = delete;
  TGuardaPosicao& operator=(const TGuardaPosicao&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  int registro_;
  bool eof_;
};

}  // namespace

// ---- Entries ----------------------------------------------------------------------------------

void TmoxOCalculo::ExecutarEventosGravarNormal() {
  TCalculoContainer& c = *FContainer;
  // Read before anything is calculated, because the exit below must happen before the
  // apportionment is set up or any event runs.
  const int tipo = c.FCodigoTipoCalc;
  const int simulado = c.FSimulado;
  // An intermittent worker has no 13th salary of its own in provisions and simulations.
  if (CategoriaESocial(c) == 111 && (c.FCalculandoProvisao || (simulado >= 3 && simulado <= 6)) &&
      (tipo == tncfDecTerAdiant || tipo == tncfDecTerSal))
    return;

  MontarRateio();
  ExecutarEventos();
  ValidarDiferenca13Calculado();

  // The simulation mode decides what is kept. Mode 5 without a provision records no calculation
  // and goes straight to the averages list, while modes 3, 4 and 6 record first. Modes outside 1
  // to 6 fall to the default branch.
  switch (simulado) {
    case 2:
      GravarXMLSimulado();
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      if (c.FCalculandoProvisao)
        CalcularProvisao();
      else if (simulado != 5)
        GravarCalculo(tiNenhum);
      GerarListaEventoMedia();
      break;
    case 1:
      break;  // a simulation shows the events and records nothing
    default:
      // Tested before the general provision flag, so a vacation provision in days takes its own
      // path even when that flag is also set.
      if (EhCalculoProvisaoFeriasEmDias())
        CalcularProvisaoFerias();
      else if (c.FCalculandoProvisao)
        CalcularProvisao();
      else
        GravarCalculo(tiNenhum);
  }
}

void TmoxOCalculo::ExecutarEventosGravarRecalculo() {
  TCalculoContainer& c = *FContainer;
  MontarRateio();
  ExecutarEventos();
  // The argument is true only for a normal payroll of an employee with a dismissal date; the other
  // calculation types pass false even when the date is set.
  GravarRecalculoImpostos(c.FDataDemFunc != 0 && c.FCodigoTipoCalc == tncfNormal);
}

// ---- Band search and one complete calculation ------------------------------------------------

void TmoxOCalculo::ExecutarEventos() {
  TCalculoContainer& c = *FContainer;
  // Created once for the whole band search, so every pass works on the same map; ProcessaPensaoJud
  // runs at the start of each pass.
  c.FBaseINSSIRRFPensaoJud = std::make_unique<std::map<int, std::vector<TPensaoJudicialEv>>>();
  struct TLiberarPensao {
    TCalculoContainer& c;
    // Releases the map on normal return and on an exception alike, so it never outlives this run.
    ~TLiberarPensao() { c.FBaseINSSIRRFPensaoJud.reset(); }
  } liberar{c};

  // Hours are processed in one of two places: here, once for all passes, or inside
  // ProcessarEventos on each pass when an hours event takes part in the band search.
  if (!FTemEventoHorasFaixaRemun) ProcessarHoras();

  // One pass, or the band search's passes until the payroll meets the band.
  IniciarFaixaRemun();
  // The callback can run more than once, so whatever it calls must be repeatable; ProcessarEventos
  // begins by clearing the data of the pass before.
  ExecutarBuscaFaixaRemun([this] {
    ProcessaPensaoJud();
    ProcessarEventos();
  });
}

void TmoxOCalculo::ProcessarEventos() {
  TCalculoContainer& c = *FContainer;
  c.LimparDadosParaReprocessar();
  if (FTemEventoHorasFaixaRemun) ProcessarHoras();
  c.FCalculandoMaiorMedia = false;
  c.FMediaAcumulada.clear();
  PrepararMemoriaCalc();

  // With an averages exception the events are walked twice. The first walk supplies the values
  // that the trial of the options starts from, then ReprocessarEventosDeMedias picks an option per
  // event, and the walk further down gives the final result. A tax recalculation skips all this.
  if (c.FOpcoesFiltroImpostos <= 0 && TemExcessaoMedia()) {
    c.FCalculandoExcecaoMedia = true;
    const bool memoria = c.FUtilMemCalc;
    // Calculation memory is off during the preliminary walk, whose lines would otherwise duplicate
    // those of the final one. It must be back on before ReprocessarEventosDeMedias, which reads
    // the flag to decide whether to build its blocks.
    c.FUtilMemCalc = false;
    try {
      CalcularEventos();
    } catch (...) {
      c.FUtilMemCalc = memoria;
      throw;
    }
    c.FUtilMemCalc = memoria;
    ReprocessarEventosDeMedias();
    // Cleared before the final walk, while the second flag stays set to tell that walk that
    // options have already been chosen.
    c.FCalculandoExcecaoMedia = false;
    c.FCalculouExcecaoMedia = true;
  }

  if (c.FUtilCalcProf) CalcularHoraProfAntigo();
  // The lists and the apportionment bases are emptied right before the walk that counts, so
  // entries left by the preliminary walk or the trials are not added to it.
  LimparListaPensao();
  LimparListaPlanoSaude();
  c.FRateioBase.clear();

  CalcularEventos();

  UnificarMediasMemCalc();
  VerificarAvisoPrev();
  VerificarPagamentoValeNasFerias();

  if (c.FUtilRateio) {
    // The closing events of an apportioning company, straight to procedure 099.
    static constexpr int kFechamento[] = {5021, 5022, 5023, 5020,  5041,  5042,  5043,  5080,  5081,
                                          5082, 13984, 13985, 13986, 13987, 13988, 13989, 13990};
    // These calls go directly to the container and bypass PodeExecutarEvento. They follow the
    // order of the array, so 5020 runs after 5021, 5022 and 5023.
    for (int evento : kFechamento) c.FExecutarEvento(evento, 99);
  }
}

// ---- The ordered walk --------------------------------------------------------------------------

bool TmoxOCalculo::EventoCalculadoManualEmComplementares(const std::string& codigoEstrut) {
  const int tipo = FContainer->FCodigoTipoCalc;
  if (tipo == tncfRescisaoCompl) return codigoEstrut == "01.01.16.05" || codigoEstrut == "01.01.16.01";
  if (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl ||
      tipo == tncfAbonoSal)
    return codigoEstrut == "01.01.16.03" || codigoEstrut == "01.01.16.01";
  return false;
}

void TmoxOCalculo::CalcularEventos() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* eventos = c.FcurEvento.get();
  // A missing cursor stops the calculation with an error; a cursor that exists but has no rows
  // just yields no events.
  if (eventos == nullptr) throw pl::Exception("Cursor de eventos não carregado");
  const int tipo = c.FCodigoTipoCalc;
  const bool recalculo = c.FOpcoesFiltroImpostos > 0;

  LimparFiltroCursorFaixaIRRF();

  // The gate decides by this sequence and not by the event code, so every execution in this method
  // derives it from event, procedure and structure.
  auto sequencia = [](int evento, int proced, const std::string& estrut) {
    return TnOrdenarEventos::SequenciaEvento(evento, proced, estrut);
  };
  // Runs the current row; the walk goes on from that row even when the
  // procedure moved the cursor.
  auto executarLinha = [&](int evento, int proced, const std::string& estrut) {
    const int registro = eventos->RecNo();
    ExecutarEvento(evento, sequencia(evento, proced, estrut), proced);
    if (eventos->RecNo() != registro) eventos->SetRecNo(registro);
  };

  // In a tax recalculation the rows of procedure 33 run ahead of everything else, before the
  // termination is integrated and the period cursor is loaded.
  if (recalculo) {
    for (eventos->First(); !eventos->Eof(); eventos->Next()) {
      if (eventos->Fields(kEvProced)->AsInteger() != 33) continue;
      executarLinha(eventos->Fields(kEvCodigo)->AsInteger(), 33, eventos->Fields(kEvEstrut)->AsString());
    }
  }
  if (EhIntegracaoRescisao()) IntegrarRescisao();
  CarregarCursorCalculosPeriodo();

  const int categoria = CategoriaESocial(c);
  pl::TnClientDataSet* tipos = c.FcurEventoTipoCalc.get();
  // Looks up the exact pair of event and calculation type. When the table is absent, closed or
  // empty the answer is false, which makes the recalculation filter below drop the events that
  // depend on it.
  auto doTipo = [&](int evento, int tipoCalc) {
    return tipos != nullptr && tipos->Active() && !tipos->IsEmpty() &&
           tipos->FindKey({pl::Variant(evento), pl::Variant(tipoCalc)});
  };

  std::string estrut;
  for (eventos->First(); !eventos->Eof(); eventos->Next()) {
    const int evento = eventos->Fields(kEvCodigo)->AsInteger();
    const int proced = eventos->Fields(kEvProced)->AsInteger();
    estrut = eventos->Fields(kEvEstrut)->AsString();

    // Event 5020 is the turning point of the walk: the complementary calculations happen on
    // reaching its row, before 5020 itself runs. The order of the branches matters. With
    // tncfFolhaCompl, document type 3 and the new rule on, the second condition fails unless
    // CalculaDissidioSemTipo6 holds, and CalcularComplementarDissidio is chosen; with the rule
    // off, CalcularComplementar runs.
    if (evento == 5020) {
      if (tipo == tncfIntermitenteCompl && categoria == 111) {
        CalcularComplementarIntermitente();
      } else if (tipo == tncfAbonoSal ||
                 ((tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaCompl) &&
                  !(c.FTipoDctoCompl == 3 && c.FUtilizaNovaRegraDissidio)) ||
                 CalculaDissidioSemTipo6()) {
        CalcularComplementar();
      } else if ((tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaCompl) && c.FTipoDctoCompl == 3) {
        CalcularComplementarDissidio();
      } else if (tipo == tncfRescisaoCompl) {
        CalcularRescisaoCompl();
      } else if (tipo == tncfRescisao && categoria == 111) {
        CalcularRescisaoIntermitente();
      } else if (tipo == tncfFerias && c.FSeqReciboFerias > 1) {
        // From the second vacation receipt on, the complement is calculated only if column 14 of
        // the current receipt holds a value.
        const pl::TField* f = Campo(c.curReciboFerias.get(), 14);
        if (f != nullptr && !f->IsNull()) CalcularComplementarFerias();
      }
    }

    // In a recalculation, events below 5000 must belong to the calculation type; codes from 5000
    // up are never filtered here. Types not named below keep all their events.
    if (recalculo && evento < 5000) {
      bool pertence = true;
      if (tipo == tncfAdiantSal) {
        pertence = doTipo(evento, tncfAdiantSal) ||
                   ((ComecaCom(estrut, "01") || ComecaCom(estrut, "02")) && estrut != "01.01.16.04" &&
                    doTipo(evento, tncfNormal));
      } else if (tipo == tncfDistrLucro || tipo == tncfDecTerAdiant || tipo == tncfDecTerSal ||
                 tipo == tncfDecTerSalMesDif) {
        pertence = doTipo(evento, tipo);
      }
      if (!pertence) continue;
    }

    if (evento == 5020 && (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
                           tipo == tncfFolhaCompl || tipo == tncfAbonoSal || tipo == tncfRescisaoCompl)) {
      // The procedures run in this block may move the event cursor. The guard puts it back on the
      // 5020 row when the block closes, before executarLinha notes the row number it will return
      // to.
      TGuardaPosicao guarda(*eventos);
      pl::TnClientDataSet* porEstrut = c.FCloneCurEventoEstrut.get();
      for (const char* antes : {tipo == tncfRescisaoCompl ? "01.01.16.05" : "01.01.16.03", "01.01.16.01"}) {
        if (porEstrut == nullptr || !porEstrut->Active() || porEstrut->IsEmpty() ||
            !porEstrut->FindKey({pl::Variant(antes)}))
          continue;
        const int ev = porEstrut->Fields(kEvCodigo)->AsInteger();
        const int pr = porEstrut->Fields(kEvProced)->AsInteger();
        ExecutarEvento(ev, sequencia(ev, pr, antes), pr);
      }
    }

    if (!EventoCalculadoManualEmComplementares(estrut)) executarLinha(evento, proced, estrut);
  }
}

// ---- Gate and dispatch --------------------------------------------------------------------------

bool TmoxOCalculo::ExecutarEvento(int codigoEvento, int sequencia, int codigoProced) {
  // The result tells whether the gate let the event through; when it is false the container is not
  // called.
  const bool pode = PodeExecutarEvento(codigoEvento, sequencia);
  if (pode) FContainer->FExecutarEvento(codigoEvento, codigoProced);
  return pode;
}

bool TmoxOCalculo::PodeExecutarEvento(int codigoEvento, int sequencia) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // A tax recalculation also runs a vacation event the payroll recorded
  // without its receipt (a month posted by the eSocial import): its recorded
  // value counts in the totals as it did.
  auto v = [&] {
    // The recorded event is searched for only when the cheaper tests fail, and only for codes
    // below 5000 in a tax recalculation.
    return c.FTemFerias || tipo == tncfFerias || tipo == tncfFeriasColet ||
           (c.FOpcoesFiltroImpostos > 0 && codigoEvento < 5000 &&
            container_busca::Localizar(c.curCalculoEventoRecalcImp,
                                       {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                        pl::Variant(codigoEvento)}));
  };
  // A missing contract-type row, or a null in its column, reads as false, so the sequences that
  // depend on it stay closed.
  auto calculaINSS = [&] { return Verdadeiro(Campo(c.FcurTipoContrato.get(), 3)); };
  auto calculaIRRF = [&] { return Verdadeiro(Campo(c.FcurTipoContrato.get(), 4)); };
  auto rescisao = [&] { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; };

  bool pode = true;
  // Sequences not listed are open. Sequence 5002 needs both vacation and INSS, whereas 5003 needs
  // INSS alone. Sequences 5026 and 5027 exclude each other: the first requires a termination or
  // its tax recalculation, the second requires neither.
  switch (sequencia) {
    case 5002:
      pode = v() && calculaINSS();
      break;
    case 5003:
    case 5019:
    case 5020:
    case 5021:
      pode = calculaINSS();
      break;
    case 5008:
    case 5030:
      pode = v() && calculaIRRF();
      break;
    case 5009:
    case 5024:
    case 5025:
    case 5028:
    case 5029:
      pode = calculaIRRF();
      break;
    case 5010:
      pode = v();
      break;
    case 5011: {
      const pl::TField* f = Campo(c.FcurCfgEmpresaMox.get(), 9);
      // The company value must be present and above zero; null or 0 closes the sequence even with
      // a vacation receipt.
      pode = (v() || c.TemReciboFeriasParcelas()) && f != nullptr && !f->IsNull() && f->AsFloat() > 0;
      break;
    }
    case 5026:
      pode = rescisao() || c.RecalculoImpostosRescisao();
      break;
    case 5027:
      pode = v() && !rescisao() && !c.RecalculoImpostosRescisao();
      break;
    default:
      break;
  }

  // Totals are run only when an entry of theirs exists; a missing one is
  // left as a zero entry.
  if ((codigoEvento >= 5021 && codigoEvento <= 5023) || (codigoEvento >= 5041 && codigoEvento <= 5043) ||
      (codigoEvento >= 5080 && codigoEvento <= 5082)) {
    // For these totals the lookup replaces the answer of the switch: whether the entry is found is
    // all that decides.
    TDadosEvento* ev = nullptr;
    pode = c.EncontrarEvento(codigoEvento, ev, true);
  }
  return pode;
}

// ---- Hours of the pre-calculation and maternity kind -------------------------------------------

void TmoxOCalculo::ProcessarHoras() {
  TCalculoContainer& c = *FContainer;
  // The real type is put aside because three complementary types run the pre-calculation under the
  // type they complement. It is restored on both the normal and the failing path, since the rest
  // of the run branches on it.
  c.FCodigoTipoCalcAux = c.FCodigoTipoCalc;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl)
    c.FCodigoTipoCalc = c.FCodigoTipoCalcCompl;
  try {
    c.FHoraPorSituacao.clear();
    c.FHoraPorSituacaoTipoAula.clear();
    c.FPreCalculo->LimparDados();
    c.FPreCalculo->Calcular();
  } catch (...) {
    c.FCodigoTipoCalc = c.FCodigoTipoCalcAux;
    throw;
  }
  c.FCodigoTipoCalc = c.FCodigoTipoCalcAux;

  c.FDadosFeriasRecibo.clear();
  // Runs with the real calculation type back in place, not the borrowed one.
  c.ChecarFerias();

  const pl::TnClientDataSet* func = c.FcurFuncionario.get();
  const pl::TField* categoria =
      func != nullptr && func->Active() && !func->IsEmpty() && !func->Eof() ? func->FindField("Categoria") : nullptr;
  const int cat = categoria != nullptr && !categoria->IsNull() ? categoria->AsInteger() : 0;
  // Only categories 1 and 3 have their totals rebuilt from the situations; for others, or with no
  // category, the totals stay as the pre-calculation left them.
  if (cat == 1 || cat == 3) {
    auto horas = [&](int sit) -> TDadosSituacao {
      TDadosSituacao* h = c.GetHorasPreCalc(static_cast<TnTipoSit>(sit));
      // A situation without hours counts as an empty record, so it changes no total.
      return h != nullptr ? *h : TDadosSituacao();
    };
    auto refazer = [&](TDadosSituacao& total, std::initializer_list<int> somar, std::initializer_list<int> diminuir) {
      // Cleared first, so the total is replaced and not added to what the pre-calculation had
      // stored.
      total.Limpar();
      for (int s : somar) total.Somar(horas(s));
      for (int s : diminuir) total.Diminuir(horas(s));
    };
    // With 200, 10, 30 and 5 hours in situations 1, 72, 96 and 103, the normal hours come to 200 +
    // 10 - 30 - 5 = 175. What is taken off here for 96 and 103 goes into FDSRNormal below, so
    // those hours are moved, not lost.
    refazer(*c.FHorasNormais, {1, 72}, {96, 103});
    refazer(*c.FHorasFaltas, {99}, {95});
    // Situation 95 is moved in the same way: out of the absences and into this total.
    refazer(*c.FDSRFalta, {98, 95}, {});
    refazer(*c.FHorasSuspensao, {27}, {101});
    refazer(*c.FDSRSuspensao, {100}, {101});
    refazer(*c.FDSRNormal, {97, 96, 103}, {});
    refazer(*c.FDSRFeriados, {94, 102}, {});
  }
  c.RegistrarFormulasVariaveis();
}

void TmoxOCalculo::EncontraTipoAuxMatern() {
  TCalculoContainer& c = *FContainer;
  // Stays 0 when no row of this contract matches.
  c.FAuxMatern = 0;
  pl::TnClientDataSet* afast = c.FcurAfastTempoServ.get();
  if (afast == nullptr || !afast->Active() || afast->IsEmpty()) return;
  // All rows are read and the last match wins: "06" followed by "14" leaves 1, while a later row
  // of another kind leaves the value alone.
  for (afast->First(); !afast->Eof(); afast->Next()) {
    if (afast->Fields(0)->AsInteger() != c.FCodigoEmpresa || afast->Fields(1)->AsInteger() != c.FCodigoFuncContr)
      continue;
    // Rows dated after the end of the calculation period are ignored; one dated on the last day
    // still counts.
    if (afast->Fields(2)->AsDateTime() > c.FDataFinal) continue;
    const std::string tipoSit = afast->Fields(5)->AsString();
    if (tipoSit == "06")
      c.FAuxMatern = 2;
    else if (tipoSit == "14" || tipoSit == "26")
      c.FAuxMatern = 1;
  }
}
