#include "wagecore/results/nmoxOGravacaoFeriasRecibo.h"

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoFerias.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"

const char* const kColunasFeriasEvento =
    "CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento, BaseEvento, "
    "ReferEvento, ValorEvento, OrigemDado, CODIGOUSUARIO, DATAHORALCTO";

TnBlocosFerias::TnBlocosFerias(pl::TTipoCon tipoCon)
    : FeriasEvento("FERIASEVENTO", kColunasFeriasEvento, tipoCon),
      EventoTipoAulaFerias("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Ferias), tipoCon) {}

namespace {

template <class F>
const F& Passo(const F& f, const char* nome) {
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

double Real(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsDateTime();
}

pl::Variant DataSQL(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// Pending advances of the employee (PARCELAIRRF 1) tied to this receipt.
void AtualAdtoFerias(TCalculoContainer& c, pl::TDateTime inicioPerAquis, pl::TDateTime inicioFerias,
                     pl::TnDMConexao* con) {
  if (c.FCodigoTipoCalc != tncfFerias && c.FCodigoTipoCalc != tncfFeriasColet) return;
  if (c.FDctoAdtoFerias) return;
  pl::TnClientDataSet* adto = c.FcurAdtoFerias.get();
  if (!Aberto(adto) ||
      !adto->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;PARCELAIRRF", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, 1})))
    return;
  for (; !adto->Eof(); adto->Next()) {
    if (Inteiro(*adto, "CODIGOEMPRESA") != c.FCodigoEmpresa || Inteiro(*adto, "CODIGOFUNCCONTR") != c.FCodigoFuncContr ||
        Inteiro(*adto, "PARCELAIRRF") != 1)
      break;
    const int seq = Inteiro(*adto, "SEQRECIBOFERIAS");
    pl::ExecutarSQLDireto("AdtoFeriasUpd",
                          pl::Variant({DataSQL(inicioPerAquis), DataSQL(inicioFerias), seq > 0 ? seq : 1,
                                       c.FCodigoEmpresa, c.FCodigoFuncContr, DataSQL(Data(*adto, "DATAINICIAL")),
                                       DataSQL(Data(*adto, "DATAADTO"))}),
                          con);
  }
}

// A launched entry of this receipt whose event the calculation did not
// record is a warning of the employee and of the automated step.
void VerificaEventoLancadoNaoCalc(TCalculoContainer& c, const TnApoioGravacaoFerias& apoio) {
  pl::TnClientDataSet* movim = c.FcurFeriasMovim.get();
  if (!Aberto(movim) ||
      !movim->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return;
  for (; !movim->Eof(); movim->Next()) {
    if (Inteiro(*movim, "CODIGOEMPRESA") != c.FCodigoEmpresa ||
        Inteiro(*movim, "CODIGOFUNCCONTR") != c.FCodigoFuncContr ||
        pl::DateOf(Data(*movim, "DATAINICIALFERIAS")) != pl::DateOf(c.FDataInicial) ||
        Inteiro(*movim, "SEQRECIBOFERIAS") != c.FSeqReciboFerias)
      break;
    const int codigo = Inteiro(*movim, "CODIGOEVENTO");
    TDadosEvento* ev = nullptr;
    if (c.EncontrarEvento(codigo, ev, false) && ev != nullptr && ev->Gravar) continue;
    std::string descricao;
    if (pl::TnClientDataSet* cad = c.FCloneCurEvento.get();
        Aberto(cad) && cad->Locate("CODIGOEVENTO", pl::Variant(codigo)) && cad->FindField("DESCREVENTO") != nullptr)
      descricao = cad->FieldByName("DESCREVENTO")->AsString();
    const std::string mensagem = "Evento lançado não presente no cálculo : Seq Recibo - " +
                                 std::to_string(c.FSeqReciboFerias) + " - " + std::to_string(codigo) + " - " +
                                 descricao;
    if (c.FGerenteAviso != nullptr) c.FGerenteAviso->AddAviso(mensagem, c.FCodigoEmpresa, c.FCodigoFuncContr);
    if (apoio.AtualizarEtapaCalcAutoComAdvertencia) apoio.AtualizarEtapaCalcAutoComAdvertencia(c.FCodigoEmpresa, mensagem);
  }
}

}  // namespace

void GravarFerias(TCalculoContainer& c, TnBlocosFerias& ferias, TnBlocosGravacao& blocos,
                  TnApoioGravacaoFerias& apoio, pl::TnDMConexao* con) {
  if (!c.FCalculoComProcessos) return;
  const bool naRescisao = c.FCalculandoReciboFeriasResc;
  try {
    if (!Aberto(c.curReciboFerias.get()))
      throw pl::Exception("Recibo de férias não encontrado para o funcionário " + std::to_string(c.FCodigoFuncContr));
    const pl::TnClientDataSet& rf = *c.curReciboFerias;
    TReciboValesFerias recibo;
    const pl::TDateTime inicioPerAquis = Data(rf, "DATAINICIAL");
    recibo.InicioFerias = Data(rf, "DATAINICIALFERIAS");
    recibo.FimFerias = Data(rf, "DATAFINALFERIAS");
    recibo.DiasAbono = Real(rf, "DIASABONO");
    recibo.DataAbono = Data(rf, "DATAABONO");
    recibo.NumeroParcelasDebito = Inteiro(rf, "NUMEROPARCELA");
    recibo.CompetInicialParcelas = Data(rf, "COMPETINICIAL");

    TDadoIRRF irrf{};
    TDadoDebitoFolha debito{};
    double totalAbono = 0;
    int quantidadeAbono = 0;
    const pl::Variant usuario(apoio.CodigoUsuario);
    const pl::Variant agora = pl::Variant::FromDate(apoio.DataHora);

    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      if (naRescisao && !GravaEventoFeriasNaRescisao(ev.CodigoEstrut)) continue;
      if (ev.CodigoProced == 70) {
        quantidadeAbono = QuantidadeParcelasAbono(ev.Referencia, ev.ReferInterna);
        totalAbono += ev.Valor;
      }
      if (ev.Gravar && ev.GravarEvento) {
        GravarEventoTipoAula(c, ferias.EventoTipoAulaFerias, ev.CodigoEvento, con);
        GravarMemoriaCalculo(c, blocos.MemoriaCalculo, ev.CodigoEvento, 0, con, &blocos.SeqMemoriaCalculo);
        if (ev.CodigoProced == 55) apoio.InsPensaoJud = ev.Valor != 0;
        if (ev.CodigoProced == 68) apoio.InsPlanoSaude = ev.Valor != 0;
        if (ev.CodigoProced == 81) Passo(apoio.AcumularIRRF, "AcumularIRRF")(ev, irrf);
        Passo(apoio.AcumularDebitoFolha, "AcumularDebitoFolha")(ev, debito);
        if (c.ValidaConfiguracaoEvento(ev))
          ferias.FeriasEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, DataSQL(inicioPerAquis),
                                         DataSQL(recibo.InicioFerias), c.FSeqReciboFerias, ev.CodigoEvento,
                                         pl::RoundValor(ev.Base, 9), pl::RoundValor(ev.Referencia, 2),
                                         pl::RoundValor(ev.Valor, 2), pl::Variant::Null(), usuario, agora});
      }
      Passo(apoio.AtualizarContrSind, "AtualizarContrSind")(ev);
    }
    c.AvisosDosEventosConfiguracoesInvalidas();
    InserirEventoDiferenca(c, blocos.DiferencaCalculoEvento, con);
    GravarBlocoCommandInsert(ferias.FeriasEvento, con);
    GravarBlocoCommandInsert(ferias.EventoTipoAulaFerias, con);
    GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);
    Passo(apoio.GravarHistoricoDeCalculo, "GravarHistoricoDeCalculo")();

    if (!naRescisao) {
      AtualAdtoFerias(c, inicioPerAquis, recibo.InicioFerias, con);
      Passo(apoio.GravarPensaoJud, "GravarPensaoJud")(apoio.InsPensaoJud);
      Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(!apoio.InsPlanoSaude);
      if (irrf.AInsIRRFFerias) Passo(apoio.GravarIRRF, "GravarIRRF")(irrf.ABaseIRRFFerias, irrf.AValorIRRFFerias, 2, 5);
      if (irrf.AInsIRRF13) Passo(apoio.GravarIRRF, "GravarIRRF")(irrf.ABaseIRRF13, irrf.AValorIRRF13, 3, 5);
      debito.TipoMovimento = c.FCodigoTipoCalc == tncfFerias ? 5 : 6;
      debito.DataPgto = c.FDataPgto;
      Passo(apoio.GravarDebitoFolha, "GravarDebitoFolha")(debito);
      TDadosEvento* ev5020 = nullptr;
      c.GetEvento(5020, ev5020);
      for (const TValeFerias& vale :
           ValesFerias(recibo, totalAbono, quantidadeAbono, c.FDataPgto, ev5020 != nullptr ? ev5020->Valor : 0.0)) {
        TInsertVale v;
        v.CodigoTipoVale = vale.CodigoTipoVale;
        v.NumeroParcelas = vale.NumeroParcelas;
        v.CompetInicial = vale.CompetInicial;
        v.DataVale = vale.DataVale;
        v.ValorVale = vale.ValorVale;
        Passo(apoio.GravarParcelaVale, "GravarParcelaVale")(v);
      }
    }
  } catch (const std::exception& e) {
    ferias.FeriasEvento.LimparValues();
    ferias.EventoTipoAulaFerias.LimparValues();
    blocos.Limpar();
    throw pl::Exception(std::string("Inserção dados férias erro: \r\n") + e.what());
  }
  if (c.FcurFeriasMovim && !naRescisao) VerificaEventoLancadoNaoCalc(c, apoio);
}
