// Launched entries that replace the computed minutes of a situation.
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

// The index "anterior" starts with the fields of "indice" (names compared
// ignoring case).
bool ComecaComIndice(std::string_view anterior, std::string_view indice) {
  if (anterior.size() < indice.size()) return false;
  if (anterior.size() > indice.size() && anterior[indice.size()] != ';') return false;
  auto maiuscula = [](char x) { return x >= 'a' && x <= 'z' ? static_cast<char>(x - ('a' - 'A')) : x; };
  for (std::size_t i = 0; i < indice.size(); ++i)
    if (maiuscula(anterior[i]) != maiuscula(indice[i])) return false;
  return true;
}

// The same, answered at once when the index is the cursor's loaded one in
// capitals (the usual case) and so compares equal byte for byte.
bool ComecaComIndice(std::string_view anterior, std::string_view indice, std::string_view emMaiusculas) {
  if (anterior.size() >= emMaiusculas.size() && anterior.compare(0, emMaiusculas.size(), emMaiusculas) == 0 &&
      (anterior.size() == emMaiusculas.size() || anterior[emMaiusculas.size()] == ';'))
    return true;
  return ComecaComIndice(anterior, indice);
}

// The key columns of the cursors of launched events, looked up once per
// cursor layout.
struct TColunasLcto : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"}, CodigoFuncContr{this, "CodigoFuncContr"},
      CodigoEstrut{this, "CodigoEstrut"}, CodigoEvento{this, "CodigoEvento"};
};

std::string Normalizada(std::string estrutura) {
  estrutura = pl::Trim(estrutura);
  for (char& x : estrutura)
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - ('a' - 'A'));
  return estrutura;
}

// Whether the employee's rows of the cursor, on the first of which it
// stands, may hold the structure; the cursor is put back on that row. The
// rows are read once per cursor and employee.
bool PodeTerEstrutura(TnEstruturasLcto& indice, pl::TnClientDataSet* ds, const TColunasLcto& col, int empresa,
                      int contrato, const std::string& estrutura) {
  auto it = std::find_if(indice.cursores.begin(), indice.cursores.end(), [&](const TnEstruturasLcto::TCursor& c) {
    return c.ds == ds && c.empresa == empresa && c.contrato == contrato;
  });
  if (it == indice.cursores.end()) {
    TnEstruturasLcto::TCursor novo{ds, empresa, contrato, {}};
    for (; !ds->Eof(); ds->Next()) {
      if (Int(ds, col.CodigoEmpresa) != empresa || Int(ds, col.CodigoFuncContr) != contrato) break;
      novo.estruturas.push_back(Normalizada(Texto(ds, col.CodigoEstrut)));
    }
    std::sort(novo.estruturas.begin(), novo.estruturas.end());
    novo.estruturas.erase(std::unique(novo.estruturas.begin(), novo.estruturas.end()), novo.estruturas.end());
    // The same search as the caller's: answered from the cursor's memory.
    ds->GotoKeyAproximado(pl::gkaIG, {pl::Variant(empresa), pl::Variant(contrato)});
    indice.cursores.push_back(std::move(novo));
    it = std::prev(indice.cursores.end());
  }
  return std::binary_search(it->estruturas.begin(), it->estruturas.end(), Normalizada(estrutura));
}

// Scans the rows of (company, contract, structure[, event]) of a cursor of
// launched events, searched on those named columns; the cursor's own index
// is put back afterwards. A visitor that answers false ends the scan. With
// an index of the employee's structures, a structure it lacks is answered
// at once, the cursor left as a failed search leaves it.
template <class Fn>
bool Varrer(pl::TnClientDataSet* ds, int empresa, int contrato, const std::string& estrutura, int evento,
            Fn&& visitar, TnEstruturasLcto* estruturas = nullptr) {
  if (!Aberto(ds) || ds->IsEmpty()) return false;
  const TColunasLcto& col = Colunas<TColunasLcto>(ds);
  if (!col.CodigoEstrut.Bound()) return false;
  const bool comEvento = evento > 0 && col.CodigoEvento.Bound();
  const std::string_view indice = comEvento ? "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento"
                                            : "CodigoEmpresa;CodigoFuncContr;CodigoEstrut";
  const std::string_view emMaiusculas = comEvento ? "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO"
                                                  : "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT";
  // An index that already starts with these fields serves the search: the
  // cursor holds every employee of the run, and re-sorting it twice per
  // search made the hours of a payroll grow with the square of its size.
  const bool trocar = !ComecaComIndice(ds->GetIndexFieldNames(), indice, emMaiusculas);
  // Copied only when it has to be put back.
  const std::string anterior = trocar ? ds->GetIndexFieldNames() : std::string();
  if (trocar) ds->SetIndexFieldNames(indice);
  // Most structures asked for have no row of the employee: the search on
  // (company, contract) alone, the same for every structure of the employee,
  // answers those from the cursor's memory of its last search.
  bool achou = ds->GotoKeyAproximado(pl::gkaIG, {pl::Variant(empresa), pl::Variant(contrato)});
  if (achou && estruturas != nullptr && !PodeTerEstrutura(*estruturas, ds, col, empresa, contrato, estrutura)) {
    ds->LimparBuffers();
    achou = false;
  }
  if (achou) {
    std::vector<pl::Variant> chave{empresa, contrato, estrutura};
    if (comEvento) chave.push_back(evento);
    achou = ds->GotoKeyAproximado(pl::gkaIG, chave);
  }
  if (achou) {
    for (; !ds->Eof(); ds->Next()) {
      if (Int(ds, col.CodigoEmpresa) != empresa || Int(ds, col.CodigoFuncContr) != contrato ||
          pl::Trim(Texto(ds, col.CodigoEstrut)) != estrutura || (comEvento && Int(ds, col.CodigoEvento) != evento))
        break;
      if constexpr (std::is_same_v<decltype(visitar(ds)), bool>) {
        if (!visitar(ds)) break;
      } else {
        visitar(ds);
      }
    }
    if (ds->Eof()) ds->LimparBuffers();
  }
  if (trocar && !anterior.empty()) ds->SetIndexFieldNames(anterior);
  return achou;
}

bool Cabe(int codigoProfTipoAula, const pl::TnClientDataSet* ds) {
  return codigoProfTipoAula == 0 || codigoProfTipoAula == Int(ds, "CodigoProfTipoAula");
}

double Real(const pl::TnClientDataSet* ds, int coluna) {
  const pl::TField* f = Coluna(ds, coluna);
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

double Referencia(const pl::TnClientDataSet* ds) {
  const pl::TField* f = Coluna(ds, std::string_view("ReferEvento"));
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

}  // namespace

// Substituto: the outside payroll package's launch unit — references are hours when the company keeps its
// payroll in hours or the salary is by the hour.
int TnMoxOPrecalculoLcto::FolhaHoraDia() {
  TCalculoContainer& c = *FContainer;
  const int folha = Int(CfgEmpresa(c), "FOLHAHORADIA");
  if (folha == 1 || folha == 2) return folha;
  return Int(c.FcurFuncSalario, "TipoSalario") == 5 ? 1 : 2;
}

std::int32_t TnMoxOPrecalculoLcto::MinutosDaReferencia(double referencia) {
  if (FolhaHoraDia() == 1) return static_cast<std::int32_t>(pl::Trunc(referencia));
  return static_cast<std::int32_t>(pl::Trunc(referencia * FContainer->FCargaDiaria));
}

bool TnMoxOPrecalculoLcto::ChecarLancamentoFixo(const std::string& estrutura, int codigoProfTipoAula,
                                                std::int32_t& valorLcto, int codigoEvento) {
  TCalculoContainer& c = *FContainer;
  return Varrer(
      c.FcurEventoFixo.get(), c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento,
      [&](pl::TnClientDataSet* ds) {
        if (Cabe(codigoProfTipoAula, ds)) valorLcto += MinutosDaReferencia(Referencia(ds));
      },
      &FEstruturas);
}

bool TnMoxOPrecalculoLcto::ChecarLancamentoRescisao(const std::string& estrutura, int codigoProfTipoAula,
                                                    std::int32_t& valorLcto, int codigoEvento) {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* movim = c.curRescisaoMovim.get();
  const int complementar = c.FRescisaoComplementar;
  bool achou = false;

  // 1. Movements that take the values of the earlier complementary
  // terminations, up to this one.
  pl::TnClientDataSet* anteriores = c.curRescisaoEvento.get();
  pl::TnClientDataSet* prof = c.FcurRescisaoEventoProf.get();
  Varrer(movim, c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento, [&](pl::TnClientDataSet* m) {
    if (Int(m, "Complementar") > complementar) return false;
    if (pl::Trim(Texto(m, "BuscarUltValorCalc")) != "1") return true;
    const int tipoAula = Int(m, "CodigoProfTipoAula");
    for (int i = 1; i < complementar; ++i) {
      std::vector<pl::Variant> chave{c.FCodigoEmpresa, c.FCodigoFuncContr, i, estrutura};
      if (codigoEvento > 0) chave.push_back(codigoEvento);
      if (!Buscar(anteriores, pl::gkaIG, chave, 5)) continue;
      for (; !anteriores->Eof(); anteriores->Next()) {
        if (Int(anteriores, 0) != c.FCodigoEmpresa || Int(anteriores, 1) != c.FCodigoFuncContr ||
            Int(anteriores, 2) != i || pl::Trim(Texto(anteriores, 3)) != estrutura ||
            (codigoEvento > 0 && Int(anteriores, 4) != codigoEvento))
          break;
        achou = true;
        if (c.FUtilCalcProfNovo &&
            Buscar(prof, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr, i, codigoEvento, tipoAula}, 5))
          valorLcto += static_cast<std::int32_t>(pl::Trunc(Referencia(prof)));
        else
          valorLcto += static_cast<std::int32_t>(pl::Trunc(Referencia(anteriores)));
      }
      if (anteriores->Eof()) anteriores->LimparBuffers();
    }
    return true;
  });
  if (achou) return true;

  // 2. Every movement of the structure; the expired vacation of a receipt
  // settled in the termination by the days of its acquisition period.
  const bool vencidas = c.FReciboFeriasRescisao && (estrutura == "05.10.01.01" || estrutura == "05.10.02.01");
  pl::TnClientDataSet* periodo = c.curPeriodoAquiVencido.get();
  return Varrer(movim, c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento, [&](pl::TnClientDataSet* m) {
    if (!Cabe(codigoProfTipoAula, m)) return;
    if (!vencidas) {
      valorLcto += MinutosDaReferencia(Referencia(m));
      return;
    }
    if (!Aberto(periodo) || periodo->IsEmpty()) return;
    const pl::TDateTime inicio = pl::DateOf(Data(periodo, "DATAINICIAL"));
    if (!(pl::IncYear(inicio - 1, 1) < pl::DateOf(c.FDataDemFunc))) return;
    const double dias = Real(periodo, 4);
    const double referencia = Referencia(m);
    const double minutos = FolhaHoraDia() == 1
                               ? pl::Dividir(referencia, c.FDiasFeriasVencidasRescisao) * dias
                               : pl::Dividir(referencia * c.FCargaDiaria, c.FDiasFeriasVencidasRescisao) * dias;
    valorLcto += static_cast<std::int32_t>(pl::Round(minutos));
  });
}

bool TnMoxOPrecalculoLcto::ChecarLancamento(const std::string& estrutura, int codigoProfTipoAula,
                                            std::int32_t& valorLcto, int codigoEvento) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // Terminations read their own movement and earlier complementary ones.
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl)
    return ChecarLancamentoRescisao(estrutura, codigoProfTipoAula, valorLcto, codigoEvento);
  bool achou = false;
  auto somar = [&](pl::TnClientDataSet* ds) {
    if (Cabe(codigoProfTipoAula, ds)) valorLcto += MinutosDaReferencia(Referencia(ds));
  };
  if (tipo == 40 || tipo == 41 || tipo == 42) {
    // Intermittent work: its movement, else the variable events of the
    // convocation, else the fixed events; each cursor answers a structure
    // the worker has no row of from his structures, read once.
    achou = Varrer(c.FcurIntermitenteMovim.get(), c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento, somar,
                   &FEstruturas);
    if (!achou) {
      // Searched on (company, contract, structure): the cursor holds every
      // worker of the run, and a walk over all of it per structure of each
      // worker grew with the square of the run's size.
      pl::TnClientDataSet* var = c.FCloneCurEventoIntermitenteVar.get();
      if (Aberto(var) && !var->IsEmpty() && var->FindField("CodigoConvocacao"))
        Varrer(
            var, c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, 0,
            [&](pl::TnClientDataSet* ds) {
              if (Int(ds, "CodigoConvocacao") != c.FcodigoConvocacao) return;
              achou = true;
              somar(ds);
            },
            &FEstruturas);
    }
    if (!achou) achou = ChecarLancamentoFixo(estrutura, codigoProfTipoAula, valorLcto, codigoEvento);
    return achou;
  }
  const int aux = c.FCodigoTipoCalcAux;
  // Reuse of the values calculated in the period the run repeats.
  if (aux == 5 || aux == 6 || aux == 7 || aux == 9) {
    pl::TnClientDataSet* per = c.FcurFuncPerCalculo.get();
    int periodo = 0;
    if (Buscar(per, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) periodo = Int(per, aux == 9 ? 3 : 2);
    pl::TnClientDataSet* calc = c.FcurCalculoEvento.get();
    Varrer(c.curEventoVariavel.get(), c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento,
           [&](pl::TnClientDataSet* var) {
             if (Data(var, "Compet") > c.FCompet || pl::Trim(Texto(var, "BuscarUltValorCalc")) != "1") return;
             if (!Aberto(calc) || calc->IsEmpty()) return;
             const int tipoAula = Int(var, "CodigoProfTipoAula");
             for (calc->First(); !calc->Eof(); calc->Next())
               if (pl::Trim(Texto(calc, "CodigoEstrut")) == estrutura &&
                   (codigoEvento <= 0 || Int(calc, "CodigoEvento") == codigoEvento) &&
                   Int(calc, "CodigoPerCalculo") == periodo) {
                 achou = true;
                 // A teacher's class type: the hours recorded for it.
                 if (c.FUtilCalcProfNovo && tipoAula != 0 && c.EncontrarEventoProfessor(tipoAula))
                   valorLcto += static_cast<std::int32_t>(pl::Trunc(Referencia(c.FcurFuncContratoProfHoras.get())));
                 else
                   valorLcto += static_cast<std::int32_t>(pl::Trunc(Referencia(calc)));
               }
           });
  }
  // Salary bands: the first value above 0 replaces the minutes.
  if (c.FUtilFaixaRemun) {
    pl::TnClientDataSet* estrut = c.FCloneCurEventoEstrut.get();
    if (Aberto(estrut) && !estrut->IsEmpty() && Buscar(estrut, pl::gkaIG, {estrutura}, 1)) {
      double valor = 0;
      for (; !estrut->Eof() && pl::Trim(Texto(estrut, "CodigoEstrut")) == estrutura; estrut->Next()) {
        valor = c.ProcessarFaixaRemun(Int(estrut, "CodigoEvento"), false);
        if (valor > 0) break;
      }
      if (valor != 0) {
        achou = true;
        valorLcto = static_cast<std::int32_t>(pl::Round(valor));
      }
    }
  }
  if (!achou) {
    pl::TnClientDataSet* variavel = c.curEventoVariavel.get();
    Varrer(
        variavel, c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, codigoEvento,
        [&](pl::TnClientDataSet* ds) {
          if (aux == 5 && Int(ds, "CODIGOTIPOCALC") == 7 && Int(ds, "CODIGOSINDDISSIDIOEMP") != 0) return;
          if (!Cabe(codigoProfTipoAula, ds)) return;
          achou = true;
          valorLcto += MinutosDaReferencia(Referencia(ds));
        },
        &FEstruturas);
  }
  if (!achou) achou = ChecarLancamentoFixo(estrutura, codigoProfTipoAula, valorLcto, codigoEvento);
  return achou;
}

void TnMoxOPrecalculoLcto::ChecarLctoFerias(const std::string& estrutura, int codigoProfTipoAula, TnTipoSit tipoSit,
                                            bool diurna) {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* movim = c.FcurFeriasMovim.get();
  if (!Aberto(movim) || movim->IsEmpty() || c.FCalculandoProvisao) return;
  const int tipo = c.FCodigoTipoCalc;
  TDadosSituacao* e = nullptr;
  bool temLinha = false;
  std::int32_t total = 0;
  const bool ferias = estrutura == "03.01.01.01" || estrutura == "03.01.02.01";
  const bool porDias = FolhaHoraDia() == 2;
  Varrer(movim, c.FCodigoEmpresa, c.FCodigoFuncContr, estrutura, 0, [&](pl::TnClientDataSet* ds) {
    if (!temLinha) {
      temLinha = true;
      if (codigoProfTipoAula > 0) {
        TDadosSituacaoTipoAula* p = nullptr;
        c.EncontrarTipoSitTipoAula(p, tipoSit, codigoProfTipoAula, true);
        e = p;
      } else {
        c.EncontrarTipoSit(e, tipoSit, true);
      }
    }
    if (codigoProfTipoAula != 0 && codigoProfTipoAula != Int(ds, "CodigoProfTipoAula")) return;
    double minutos = ferias && porDias ? e->HorasDiurnas : MinutosDaReferencia(Referencia(ds));
    // Other runs take the share of the receipt's days inside the period.
    if (tipo != tncfFerias && tipo != tncfFeriasColet) {
      const pl::TDateTime inicioFerias = pl::DateOf(Data(ds, "DATAINICIALFERIAS"));
      const pl::TDateTime inicioPerAquis = pl::DateOf(Data(ds, "DATAINICIAL"));
      const int seq = Int(ds, "SEQRECIBOFERIAS");
      pl::TnClientDataSet* rec = c.ClonecurReciboFerias.get();
      if (Buscar(rec, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) {
        for (; !rec->Eof() && Int(rec, 0) == c.FCodigoEmpresa && Int(rec, 1) == c.FCodigoFuncContr; rec->Next()) {
          if (pl::DateOf(Data(rec, 4)) != inicioFerias || pl::DateOf(Data(rec, 5)) != inicioPerAquis ||
              Int(rec, 6) != seq)
            continue;
          const bool abono = estrutura.rfind("03.02", 0) == 0;
          const pl::TDateTime de = abono ? pl::DateOf(Data(rec, 8)) : inicioFerias;
          const double dias = abono ? Real(rec, 7) : Real(rec, 13);
          const pl::TDateTime ate = abono ? de + std::ceil(dias) - 1 : pl::DateOf(Data(rec, 9));
          const int dentro = de == 0 ? 0 : c.CalcularDiasDeFeriasNoMes(c.FDataInicial, c.FDataFinal, de, ate);
          minutos = pl::Round(pl::Dividir(minutos, dias) * dentro);
          break;
        }
      }
    }
    total += static_cast<std::int32_t>(minutos);
  });
  if (!temLinha || e == nullptr) return;
  if (diurna) {
    e->TemLctoDiur = true;
    e->HorasDiurnas = total;
    if (!e->TemLctoNot) e->HorasNoturnas = std::max(0, e->HorasNoturnas - total);
  } else {
    e->TemLctoNot = true;
    e->HorasNoturnas = total;
    if (!e->TemLctoDiur) e->HorasDiurnas = std::max(0, e->HorasDiurnas - total);
  }
}

void TnMoxOPrecalculoLcto::CalcularLctoFerias(int codigoProfTipoAula) {
  static const struct {
    const char* diurna;
    const char* noturna;
    TnTipoSit tipo;
  } pares[] = {
      {"02.07.01.01", "02.07.02.01", tntsFaltas},
      {"02.07.01.04", "02.07.02.04", tntsSuspensao},
      {"02.07.01.03", "02.07.02.03", tntsFaltasNaoPerdeFerias},
      {"02.07.01.05", "02.07.02.05", tntsFaltasInjustificadas},
      {"02.07.01.06", "02.07.02.06", tntsFaltasPerdeAssiduidade},
      {"02.07.01.02", "02.07.02.02", tntsDSRFaltas},
      {"03.02.01.01", "03.02.02.01", tntsAbonoFerias},
      {"01.01.01.01", "01.01.02.01", tntsTrabalhando},
      {"01.01.01.02", "01.01.02.02", tntsDSRNormal},
      {"01.01.01.15", "01.01.02.15", tntsDSRFeriado},
      {"01.01.01.05", "01.01.02.05", tntsCasamento},
      {"01.01.01.06", "01.01.02.06", tntsFalecimento},
      {"01.01.01.07", "01.01.02.07", tntsLicencaPaternidade},
      {"01.01.01.08", "01.01.02.08", tntsDoacaoDeSangue},
      {"01.01.01.09", "01.01.02.09", tntsComparecimentoEmJuizo},
      {"01.01.01.10", "01.01.02.10", tntsProvasdeVestibular},
      {"01.01.01.11", "01.01.02.11", tntsSaidaAntecipada},
      {"02.01.01.01", "02.01.02.01", tntsAuxilioDoenca},
      {"02.10.01.01", "02.10.02.01", tntsLicencaSemRemuneracao},
      {"02.02.01.01", "02.02.02.01", tntsAcidenteDeTrabalho},
      {"02.03.01.01", "02.03.02.01", tntsServicoMilitar},
      {"02.06.01.01", "02.06.02.01", tntsMandatoSindical},
      {"03.03.01.01", "03.03.02.01", tntsFerias},
      {"03.01.01.01", "03.01.02.01", tntsFerias},
      {"02.05.01.01", "02.05.02.01", tntsLicencaMedica},
      {"02.05.01.02", "02.05.02.02", tntsLicencaMedicaCovid19},
      {"02.05.01.03", "02.05.02.03", tntsLicencaMedicaConcessao},
      {"02.04.01.01", "02.04.02.01", tntsLicencaMaternidade},
      {"02.08.01.01", "02.08.02.01", tntsLicencaMaternidadeDeducaoGPS},
      {"02.11.01.01", "02.11.02.01", tntsLicencaMaternidadeProrrogacao},
      {"02.13.01.01", "02.13.02.01", tntsLicencaPaternidadeProrrogacao},
      {"03.04.01.01", "03.04.02.01", tntsPremioFerias},
      {"01.01.01.16", "01.01.02.16", tntsAcompanhamentoMembroFamiliar},
  };
  for (const auto& p : pares) {
    ChecarLctoFerias(p.diurna, codigoProfTipoAula, p.tipo, true);
    ChecarLctoFerias(p.noturna, codigoProfTipoAula, p.tipo, false);
  }
}
