// Proportional value averages of procedures 048 and 049: the month vector of
// the references (percentages) that the base events had in earlier
// calculations, and the event's result, the average percentage applied to a
// proportional amount of the event's value bases (the hours of a leave, a
// vacation or a notice, the 13th-salary twelfths, the maternity days).
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

constexpr int snMedia13NoAno = 10;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snPercAdto13 = 12;
constexpr int snRegraMediaProvisao = 69;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime Meses(pl::TDateTime d, int n) { return pl::IncMonth(d, n); }
int MesesEntre(pl::TDateTime a, pl::TDateTime b) { return int(pl::TimeStampDiff(6, a, b)); }

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool Estrutura13(const std::string& e) { return Na(e, {"04.02.07.01", "04.04.07.01", "04.05.07.01", "04.07.07.01"}); }

pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  if (Vazio(ds)) return 0;
  pl::TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }
bool Complementar(int tipo) { return tipo == 5 || tipo == 6 || tipo == 7; }

// Leaves paid by the hours of a situation; 02.05.07.01 only in 049.
struct TLicencaProporc {
  const char* Estrutura;
  int Situacao;
};

const TLicencaProporc kLicencas048[] = {
    {"02.04.07.01", 6},  {"02.08.07.01", 14}, {"02.11.07.01", 26},  {"02.13.07.01", 28},
    {"02.01.07.01", 3},  {"02.10.07.01", 8},  {"02.02.07.01", 4},   {"02.05.07.03", 117},
    {"02.05.07.02", 48},
};

const TLicencaProporc kLicencas049[] = {
    {"02.04.07.01", 6},  {"02.08.07.01", 14}, {"02.11.07.01", 26},  {"02.13.07.01", 28},
    {"02.01.07.01", 3},  {"02.10.07.01", 8},  {"02.02.07.01", 4},   {"02.05.07.01", 10},
    {"02.05.07.03", 117}, {"02.05.07.02", 48},
};

}  // namespace

// ---- Month vector ----------------------------------------------------------------------------

void TmoxOProcedBaseMediaValor::CarregarVetorProporcional(int ACodigoEvento, int ACodigoEventoUtil, int ATipo,
                                                          std::int8_t ASinal, TVarianteProporc AVariante) {
  TCalculoContainer& c = *Container;
  const bool v049 = AVariante == TVarianteProporc::Proced049;
  const bool memoria = c.FUtilMemCalc;
  const bool prof = c.FUtilCalcProfNovo;
  const int tipoAula = GetCodigoProfTipoAula();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const std::string e = GetEstruturaEvento();
  const pl::TDateTime admissao = Data(c.FcurFuncionario, "DATAADM");
  AIdMemCalc = -1;
  if (v049) FDivisorTmp = 0;
  bool cabecalho = false, encurtada = false;

  pl::TDateTime fim = c.FCompet;
  if (prof && !Vazio(c.FcurFuncContratoProf) && c.FcurFuncContratoProf->FieldByName("STATUS")->AsInteger() == 2)
    fim = Data(c.FcurFuncContratoProf, "DATAFINAL");
  pl::TDateTime inicio = 0;

  // The admission (or the class type's start) cuts the window.
  auto cortar = [&] {
    if (InicioMes(admissao) > inicio) {
      inicio = InicioMes(admissao);
      encurtada = true;
    }
    if (prof && tipoAula > 0) {
      const pl::TDateTime avo = InicioMes(Data(c.FcurFuncContratoProf, "DATAINICIALPARAAVO"));
      if (avo > inicio) {
        inicio = avo;
        encurtada = true;
      }
    }
  };

  const bool regraL = CalcMediaRescisaoUltMes();
  const bool regraP = c.FCalculandoProvisao && Sindicato(snRegraMediaProvisao) == 2;
  const bool mesesCheios = tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15;
  const bool regraD = pl::MonthOf(c.FCompet) == 12 && mesesCheios;

  if (Na(e, {"02.04.07.01", "02.08.07.01", "02.11.07.01", "02.13.07.01"})) {
    // Maternity and paternity extension: six months, whatever the union says.
    FMesesMedia = 6;
    if (!v049) {
      FDivisorEncontrado = 6;
      FMaior = 6;
    }
    if (EstaEmAfastamentoLicMat()) {
      fim = InicioMes(PegarDataInicioLicMat());
      inicio = Meses(fim, -6);
    } else {
      inicio = Meses(c.FCompet, -6);
    }
    cortar();
  } else {
    if (FEstrut12 < 2 || FEstrut12 > 5 || e.size() < 8 || e.compare(6, 2, "07") != 0) return;
    const int m = FMesesMedia;
    const bool incluiAtual = regraL || (Estrutura13(e) && (regraD || regraP));
    inicio = Meses(c.FCompet, incluiAtual ? 1 - m : -m);
    cortar();
    const bool meses13 =
        FEstrut12 == 4 || Na(e, {"05.12.07.01", "05.13.07.01", "05.14.07.01", "05.21.07.01", "05.15.07.01"});
    if (meses13) {
      if (SindicatoBool(snMedia13NoAno) && c.FSimulado != tsCalXml && pl::YearOf(inicio) != pl::YearOf(c.FCompet)) {
        inicio = pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
        encurtada = true;
      }
      if (e == "04.01.07.01") {
        if (!SindicatoBool(snPagaMediaAdto13)) return;
      } else if (incluiAtual) {
        fim = Meses(c.FCompet, 1);
      }
    } else {
      const bool feriasRescisao =
          FEstrut12 == 5 && (FEstrut45 == 10 || FEstrut45 == 11 || FEstrut45 == 19 || FEstrut45 == 20);
      // Up to the month after the competence, from M-1 months before it
      // unless the admission is later.
      auto mesSeguinte = [&] {
        if (Meses(c.FCompet, -m) > admissao) inicio = Meses(c.FCompet, 1 - m);
        fim = Meses(c.FCompet, 1);
      };
      if (((FEstrut12 == 3 && c.FTemFerias) || feriasRescisao) && FDadosFerias) {
        if (regraL || regraP) {
          mesSeguinte();
        } else if (!(rescisao && FDadosFerias->TipoRecibo == 3)) {
          fim = InicioMes(FDadosFerias->DataInicialFerias);
          inicio = Meses(fim, -m);
        }
      } else if (regraL || ((FEstrut12 == 3 || feriasRescisao) && regraP)) {
        mesSeguinte();
      }
    }
  }

  // A shortened window lowers the divisor and the greatest months of 048.
  const int divisorSalvo = FDivisorEncontrado;
  if (!v049 && encurtada) {
    const int n = MesesEntre(inicio, fim);
    if (n < FDivisorEncontrado) FDivisorEncontrado = n;
    if (n < GetMaior()) FMaior = static_cast<std::uint8_t>(n < 0 ? 0 : n);
  }

  CalcularPerdaDeAvosReducaoSuspensao(inicio, fim);

  FCompetInicial = inicio;
  FCompetFinal = fim;
  if (v049) FDivisorEncontrado = 0;
  pl::TDateTime ultimaCompet = 0;
  TDadosMedia* atual = nullptr;
  bool carregouMes = false, primeiroExcluido = false;
  auto& ce = c.FcurCalculoEvento;
  const bool temLinhas = !Vazio(ce);
  auto coluna = [&](const char* nome) { return temLinhas ? ce->FieldByName(nome) : nullptr; };
  pl::TField* const fEvento = coluna("CodigoEvento");
  pl::TField* const fCompet = coluna("Compet");
  pl::TField* const fPer = coluna("CodigoPerCalculo");
  pl::TField* const fRefer = coluna("ReferEvento");
  pl::TField* const fTipoCalc = coluna("CodigoTipoCalc");
  pl::TField* const fSindDiss = temLinhas ? ce->FindField("CodigoSindDissidioEmp") : nullptr;
  auto semHorasProf = [&] { return prof && !c.EncontrarEventoProfessor(tipoAula); };
  auto escreverCabecalho = [&](pl::TDateTime compet) {
    if (cabecalho) return;
    MCInfoInicial(ACodigoEventoUtil, ATipo, compet);
    cabecalho = true;
  };

  if (temLinhas) {
    if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
      ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    if (!ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(FCodigoEstrut1), pl::Variant(ACodigoEventoUtil),
                                             pl::Variant::FromDate(inicio)})) {
      ce->LimparBuffers();
    } else {
      for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEventoUtil && fCompet->AsDateTime() < fim; ce->Next()) {
        if (fPer->IsNull() || semHorasProf()) continue;
        const int tipoCalc = fTipoCalc->AsInteger();
        if (tipoCalc == tncfFolhaDissidioColet) continue;
        if (tipoCalc == tncfFolhaCompl && fSindDiss && fSindDiss->AsInteger() > 0) continue;
        const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
        if (MesPerdeuAvos(compet)) continue;
        if (compet != ultimaCompet) {
          ultimaCompet = compet;
          carregouMes = true;
          atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(compet, fPer->AsInteger(), 0, 0));
          if (v049) ++FDivisorEncontrado;
        }
        if ((Complementar(tipoCalc) || tipoCalc == 15) && fPer->AsInteger() == c.FCodigoPerCalcCompl) continue;
        double refer = fRefer->AsFloat();
        if (prof) {
          const auto& h = c.FcurFuncContratoProfHoras;
          refer = Vazio(h) ? 0 : h->Fields(4)->AsFloat();
        }
        atual->Valor += refer;
        atual->Quantidade += refer;
        if (memoria) {
          escreverCabecalho(atual->Competencia);
          RegistrarIdMemCalcMes(atual->Competencia, MCVlrPerCalc(refer, pl::tnMCTpValor));
        }
      }
      if (ce->Eof()) ce->LimparBuffers();
    }
  }

  const bool ultMesMaior = CalcMediaRescisaoUltMesMaior();
  if (ultMesMaior) ClonarVetorMedia();
  FMaiorTmp = GetMaior();
  FDivisorTmp = static_cast<std::uint8_t>(FDivisorEncontrado & 0xFF);

  // The current calculation's reference as a month of its own.
  const bool ultMesOuMaior = CalcMediaRescisaoUltMesOuMaior();
  const bool mesAtual = !c.FCalculandoProvisao && (Estrutura13(e) || ultMesOuMaior) &&
                        !(v049 && (tipo == tncfDecTerSal || tipo == 23));
  if (mesAtual) {
    const int perAtual = rescisao ? 0 : c.FCodigoPerCalc;
    const double r = GetReferEventoCompet(ACodigoEventoUtil);
    double contado = 0, contadoSemConversao = 0;
    bool somar = false;
    if (r > 0 && ultimaCompet != c.FCompet) {
      somar = true;
      carregouMes = true;
      atual = &FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
      // The first month leaves for the current one; never the current one itself.
      const bool primeiroDaJanela = FVetMedia->Count() > 1 && (*FVetMedia)[0].Competencia == FCompetInicial;
      if (v049) {
        ++FDivisorEncontrado;
        if (ultMesOuMaior && FVetMedia->Count() >= FMesesMedia && primeiroDaJanela) {
          FVetMedia->Delete(0);
          --FDivisorEncontrado;
        }
      } else if (encurtada && divisorSalvo > FDivisorEncontrado && !CalcMediaRescisaoUltMes() && rescisao) {
        ++FDivisorEncontrado;
        FMaior = static_cast<std::uint8_t>(GetMaior() + 1);
      } else if (ultMesMaior && primeiroDaJanela) {
        FVetMedia->Delete(0);
        primeiroExcluido = true;
      }
    } else if (r > 0 && Complementar(tipo) && atual) {
      somar = true;
      contado = atual->Valor;
      contadoSemConversao = atual->Quantidade;
    } else if (!v049 && r <= 0 && c.FDataDemFunc > 0 && InicioMes(c.FDataDemFunc) == c.FCompet && carregouMes) {
      FVetMedia->Add(std::make_unique<TDadosMedia>(c.FCompet, perAtual, 0, 0));
    }
    if (somar) {
      if (FFazendoConsultaMedia && ultMesOuMaior) atual->Competencia = c.FDataDemFunc;
      const double diferenca = double(pl::Round(r - contado));
      atual->Valor += diferenca;
      atual->Quantidade += double(pl::Round(r - contadoSemConversao));
      if (memoria) {
        escreverCabecalho(atual->Competencia);
        AIdMemCalc = Complementar(tipo) ? MCVlrPerCalcAtual(diferenca, pl::tnMCTpHora)
                                        : MCVlrPerCalc(double(pl::Round(r)), pl::tnMCTpHora);
        RegistrarIdMemCalcMes(atual->Competencia, AIdMemCalc);
      }
    }
  }

  // Months with calculations of other events enter with no value (048).
  // The months whose twelfths were lost stay out here too: they do not
  // enter the average, and the divisor was already lowered for them.
  if (!v049 && carregouMes && temLinhas) {
    ultimaCompet = 0;
    ce->LimparBuffers();
    for (ce->First(); !ce->Eof(); ce->Next()) {
      const pl::TDateTime compet = pl::DateOf(fCompet->AsDateTime());
      if (compet < inicio || compet >= fim) break;
      if (fPer->IsNull() || semHorasProf() || fTipoCalc->AsInteger() == tncfFolhaDissidioColet) continue;
      if (MesPerdeuAvos(compet)) continue;
      if (compet == ultimaCompet) continue;
      ultimaCompet = compet;
      if (!(c.FDataDemFunc == 0 || InicioMes(compet) < InicioMes(c.FDataDemFunc))) continue;
      TDadosMedia novo(compet, fPer->AsInteger(), 0, 0);
      if (!EhCalcRescisaoEQuantMesMediaMaiorConfNoSind(primeiroExcluido, compet) && !ExisteNaListaVetMedia(compet))
        FVetMedia->Add(std::make_unique<TDadosMedia>(novo));
      if (ultMesMaior && !ExisteNaListaVetMediaTmp(compet)) {
        if (!FVetMediaTmp) FVetMediaTmp = std::make_unique<TnListaDadosMedia>();
        FVetMediaTmp->Add(std::make_unique<TDadosMedia>(novo));
      }
    }
    ce->LimparBuffers();
  }

  ProcessaVetorMedia(v049 ? pl::tnMCTpHora : pl::tnMCTpValor, ASinal);
  SetarValorVetorMedia(ACodigoEvento, ACodigoEventoUtil, ATipo, FTotalMed);
}

// ---- Event result ----------------------------------------------------------------------------

double TmoxOProcedBaseMediaValor::ProporcaoHoras(int ASituacao, double ACarga) {
  LerHorasSituacao(ASituacao);
  return pl::Dividir(FTotalValoresMedia, ACarga) * (double(FHorasDiurnas) + double(FHorasNoturnas));
}

void TmoxOProcedBaseMediaValor::FeriasVencidasPorPeriodo(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);
  const double horas = double(FHorasDiurnas) + double(FHorasNoturnas);
  const double cm = GetCargaMensal();
  double totalDias = 0;
  for (const auto& r : c.FDadosFeriasRecibo)
    if (FReciboFeriasVencido(*r)) totalDias += r->DiasFerias;
  auto h = [this](double v) { return pl::FormatarTipoData(FTipoData, v); };
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  int formulaRefer = 0, formulaValor = 0;
  if (memoria) {
    const bool porTipoAula = c.FUtilCalcProfNovo && BasePack().FEventoTipoAulaSeparado();
    auto pai = [&](int linha) {
      return porTipoAula ? m.AddMemCalc(0, GetDescrTipoAula(), 0, 0, linha, pl::tnMCTpValor, 1, 1) : linha;
    };
    formulaRefer = m.AddMemCalc(0,
                                "Fórmula: (Total Vlrs Períodos  * Valor Cálculo / Carga Hr Mensal * Total Horas Período "
                                "/ Total Dias Ferias * Dias Ferias Período))",
                                0, 0, pai(m.IdReferencia), pl::tnMCTpValor, 1, 1);
    formulaValor = m.AddMemCalc(0, "Fórmula: ( Valor Media Prop * Referencia * Base / 100 )", 0, 0, pai(m.IdValor),
                                pl::tnMCTpValor, 1, 1);
    TmoxOProcedBase::SetFormulaRefer(std::string());
    TmoxOProcedBase::SetFormulaValor(std::string());
  }
  double base = 0, refer = 0, valor = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (!FReciboFeriasVencido(*r)) continue;
    const double b = GetTotalTipoPerAquisBase(ACodigoEvento, tbMediasValor, r->DataInicialPerAquis);
    const double v = GetTotalTipoPerAquisBase(ACodigoEvento, tbValores, r->DataInicialPerAquis);
    // Receipts without vacation days share no hours.
    const double q = pl::Dividir(v * FValorCalculo, cm) * (pl::Dividir(horas, totalDias) * r->DiasFerias);
    const double p = FValorMediaProp * q * b / 100;
    base += b;
    refer += q;
    valor += p;
    if (memoria) {
      m.AddMemCalc(0,
                   "Cálculo: (" + pl::FloatToStr(v) + " * " + pl::FloatToStr(FValorCalculo) + " / " + h(cm) + " * " +
                       h(horas) + " / " + pl::FloatToStr(totalDias) + " * " + pl::FloatToStr(r->DiasFerias) + ") ",
                   q, 1, formulaRefer, pl::tnMCTpHora, 1, 1);
      m.AddMemCalc(0,
                   "Cálculo: (" + pl::FloatToStr(FValorMediaProp) + " * " + h(q) + " * " +
                       h(double(pl::Round(b))) + " / 100",
                   p, 1, formulaValor, pl::tnMCTpValor, 1, 1);
      TmoxOProcedBase::SetCalculoValor(std::string());
      TmoxOProcedBase::SetCalculoRefer(std::string());
    }
  }
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(valor);
}

bool TmoxOProcedBaseMediaValor::ExecutarMediaProporcional(int ACodigoEvento, TVarianteProporc AVariante) {
  TCalculoContainer& c = *Container;
  const bool v049 = AVariante == TVarianteProporc::Proced049;
  const bool memoria = c.FUtilMemCalc;
  const TInformAvos avos = BasePack().FPegarAvosCalculado();
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  const double vcEvento = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  FValorCalculo = vcEvento != 0 ? vcEvento / 100 : 1;
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbMediasValor));
  FTotalValoresMedia = GetTotalTipoBase(ACodigoEvento, 0, tbValores) * FValorCalculo;
  FValorMediaProp = 1;
  // The factor's texts belong to this event only.
  FFormulaMedProp.clear();
  FCalculoMedProp.clear();
  bool porHora = false;

  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const bool portao13 = !rescisao || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const int d13v = GetDividir13();
  const double d13 = d13v;
  const double cm = GetCargaMensal();
  const double tv = FTotalValoresMedia;

  auto memoria2 = [&](int refer, int medProp) {
    if (!memoria) return;
    SetFormulaRefer(refer);
    SetCalculoRefer(refer);
    if (medProp > 0) {
      SetFormulaMedProp(medProp);
      SetCalculoMedProp(medProp);
    }
  };
  auto anual = [&] { SetValorTotalAnual(tv * GetResultadoBase()); };
  auto gravarAcumular = [&] {
    SetGravar(tipo == tncfDecTerSal || tipo == 23);
    SetAcumular(tipo == tncfDecTerSal || tipo == 23 || c.FCalculandoProvisao);
  };
  // A row of the 13th salary: reference, factor, the annual total and its memory.
  auto linha13 = [&](double refer, double fator, int memRefer, int memProp, bool gravar) {
    SetResultadoReferencia(refer);
    FValorMediaProp = fator;
    anual();
    if (gravar) gravarAcumular();
    memoria2(memRefer, memProp);
  };
  const double porMes = pl::Dividir(tv, d13);
  const double porDia = d13v == 12 ? porMes / 30 : porMes;
  auto horas = [&](int situacao, double fator, int memRefer, bool marca) {
    SetResultadoReferencia(ProporcaoHoras(situacao, cm) * fator);
    porHora = porHora || marca;
    memoria2(memRefer, 0);
  };

  if (e.compare(0, 2, "02") == 0) {
    if (!Na(e, {"02.05.07.01", "02.05.07.02", "02.05.07.03", "02.05.08.01", "02.05.08.02", "02.05.08.03",
                "02.05.09.01", "02.05.09.02", "02.05.09.03"})) {
      // The previous month's proportional amount stands for the base.
      auto& ce = c.FcurCalculoEvento;
      if (!Vazio(ce)) {
        if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
          ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
        if (ce->FindKey({pl::Variant(e), pl::Variant(ACodigoEvento), pl::Variant::FromDate(Meses(c.FCompet, -1))}) &&
            ce->FieldByName("BaseEvento")->AsFloat() == ce->FieldByName("ValorEvento")->AsFloat())
          SetResultadoBase(ce->FieldByName("BaseEvento")->AsFloat());
      }
    }
    bool achou = false;
    auto procurar = [&](const auto& tabela) {
      for (const auto& l : tabela)
        if (e == l.Estrutura) {
          achou = true;
          horas(l.Situacao, 1, 8, true);
          return;
        }
    };
    if (v049)
      procurar(kLicencas049);
    else
      procurar(kLicencas048);
    if (!achou) SetResultadoReferencia(0);
  } else if (e == "03.01.07.01" || e == "03.02.07.01") {
    LerHorasSituacao(e == "03.01.07.01" ? tntsFerias : tntsAbonoFerias);
    SetResultadoReferencia(pl::Dividir(tv, GetCargaMensalFerias()) *
                           (double(FHorasDiurnas) + double(FHorasNoturnas)));
    porHora = true;
    memoria2(18, 0);
  } else if (e == "04.01.07.01" && pl::MonthOf(c.FCompet) != 12 && avos.Avos13 > 0) {
    const double refer = avos.Avos13 + (c.FAuxMatern == 1 ? avos.Avos13LicMat : 0);
    SetResultadoReferencia(refer);
    FValorMediaProp = pl::Dividir(tv * SindicatoFloat(snPercAdto13) / 100, d13);
    anual();
    SetValorTotal13Int(porMes * refer * GetResultadoBase());
    SetValorTotal13Adto(GetResultadoValor());
    memoria2(4, 1);
    // The advances already paid in the year are discounted.
    if (!FDescontarValoresJaPagos13(ACodigoEvento)) return true;
    if (GetResultadoValor() < 0) SetResultadoValor(0);
    auto& ce = c.FcurCalculoEvento;
    if (!Vazio(ce)) {
      if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
        ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
      const int ano = pl::YearOf(c.FCompet);
      if (ce->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(e), pl::Variant(ACodigoEvento),
                                              pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1))})) {
        pl::TField* fEvento = ce->FieldByName("CodigoEvento");
        pl::TField* fCompet = ce->FieldByName("Compet");
        pl::TField* fValor = ce->FieldByName("ValorEvento");
        for (; !ce->Eof() && fEvento->AsInteger() == ACodigoEvento && pl::YearOf(fCompet->AsDateTime()) == ano;
             ce->Next()) {
          SetResultadoValor(GetResultadoValor() - fValor->AsFloat());
          if (memoria) MCDescontoPerCalc(fValor->AsFloat());
        }
      }
    }
  } else if (e == "04.02.07.01" && portao13) {
    linha13(avos.Avos13ComLicMat, porMes, 16, 2, true);
  } else if (v049 && e == "04.05.11.07" && portao13) {
    linha13(c.FDiasLicMat, porDia, 12, 3, true);
  } else if (v049 && e == "04.07.11.07" && portao13) {
    linha13(c.FDiasLicMatProrrog, porDia, 14, 3, true);
  } else if (e == "04.05.07.01" && c.FAuxMatern == 1 && portao13) {
    linha13(c.FDiasLicMat, porDia, 12, 3, true);
  } else if (e == "04.07.07.01" && c.FAuxMatern == 1 && portao13) {
    linha13(c.FDiasLicMatProrrog, porDia, 14, 3, true);
  } else if (e == "04.04.07.01" && c.FAuxMatern == 2 && portao13) {
    linha13(avos.Avos13LicMat, porMes, 5, 2, true);
  } else if (e == "05.12.07.01" && proporc) {
    if (v049)
      linha13(avos.Avos13, porMes, 4, 2, false);
    else
      linha13(avos.Avos13ComLicMat, porMes, 16, 2, false);
  } else if (e == "05.13.07.01") {
    if (v049)
      linha13(avos.Avos13ComLicMat, porMes, 16, 2, false);
    else
      linha13(avos.Avos13API, porMes, 6, 2, false);
  } else if (e == "05.15.07.01" && proporc && c.FAuxMatern == 1) {
    linha13(c.FDiasLicMat, porDia, 12, 3, false);
  } else if (e == "05.21.07.01" && proporc && c.FAuxMatern == 1) {
    linha13(c.FDiasLicMatProrrog, porDia, 14, 3, false);
  } else if (e == "05.14.07.01" && proporc && c.FAuxMatern == 2) {
    linha13(avos.Avos13LicMat, porMes, 5, 2, false);
  } else if (e == "05.02.07.01") {
    horas(tntsFimContratoEmpresa, 0.5, 9, false);
  } else if (e == "05.03.07.01") {
    horas(tntsFimContratoEmpregado, 0.5, 9, false);
  } else if (e == "05.08.07.01") {
    horas(tntsAvisoPrevioIndenizado, 1, 8, false);
  } else if (e == "05.09.07.01") {
    horas(tntsAvisoReavido, 1, 8, false);
  } else if (e == "05.11.07.01") {
    horas(tntsFeriasProporcionaisRescisao, 1, 8, true);
  }

  auto memoriaValor = [&] {
    if (!memoria) return;
    MCMediaProp(FValorMediaProp);
    SetFormulaValor(9);
    SetCalculoValor(9);
  };
  if (e != "05.10.07.01") {
    SetResultadoValor(GetResultadoValor() +
                      FValorMediaProp * GetResultadoReferencia() * GetResultadoBase() / 100);
    memoriaValor();
  } else {
    LerHorasSituacao(tntsFeriasVencidasRescisao);
    if (!v049 && FTipoMediaHoraExt == 1 && rescisao) {
      FeriasVencidasPorPeriodo(ACodigoEvento);
    } else {
      const double n = FRecibosRescisao;
      const double horasVencidas = double(FHorasDiurnas) + double(FHorasNoturnas);
      SetResultadoReferencia(pl::Dividir(tv, cm * n) * horasVencidas);
      double valor = GetResultadoValor();
      for (int i = 0; i < FRecibosRescisao; ++i)
        valor += FValorMediaProp * pl::RoundValor(pl::Dividir(GetResultadoReferencia(), n), 2) * GetResultadoBase() /
                 100;
      SetResultadoValor(valor);
      porHora = true;
      memoria2(8, 0);
      memoriaValor();
    }
  }

  if (GetResultadoValor() < 0) SetResultadoValor(0);
  IntegraValorAcrescentar(ACodigoEvento);
  if (!FHeBaseProced90(ACodigoEvento)) BasePack().FCalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() == 0) {
    SetResultadoBase(0);
  } else if (porHora) {
    // The recorded event shows the proportional amount as its base and the
    // average percentage as its reference.
    FValorMediaProp = GetResultadoReferencia();
    SetResultadoReferencia(GetResultadoBase());
    SetResultadoBase(FValorMediaProp);
  }
  if (memoria && GetResultadoValor() > 0) {
    SetTpVlrBase(pl::tnMCTpValor);
    SetTpVlrValor(pl::tnMCTpValor);
  }
  return true;
}
