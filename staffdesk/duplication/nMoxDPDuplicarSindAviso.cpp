/*
 * Replaces the notice rows of the destination unions with those of the origin union.
 * AntesExecutareAbrirTransacao must run first: it builds FFiltro, warns when rows would be lost
 * and aborts on refusal. Executar then uses that same filter for both the delete and the insert,
 * so exactly the unions that were cleared are the ones refilled.
 */
#include "staffdesk/duplication/nMoxDPDuplicarSindAviso.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Dialogos.h"

using namespace pl;

namespace staffdesk {

// The destination is not required, since leaving it empty is a valid choice that selects all other
// unions.
const ParamItemDef TnMoxDPDuplicarSindAviso::Form[] = {
    {.Alias = "pCodigoSindOrigem",
     .Caption = "Sindicato Origem",
     .Dicionario = "codigosind",
     .Requerid = true,
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoSindDestino",
     .Caption = "Sindicato Destino",
     .Dicionario = "codigosind",
     .ConsultMultSelect = true,
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPDuplicarSindAviso::FormParams() const { return Form; }

void TnMoxDPDuplicarSindAviso::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                                const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "01 Cadastros\\040 Sindicatos";
  a.SetCaption("Duplicar Aviso Indenizado/Reavido");
  a.MenuIndex = 999;
  // It deletes and replaces the unions' tables: the user's rights decide who may run it.
  a.SetControlaDireito(true);
}

void TnMoxDPDuplicarSindAviso::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  SetMsgExibir(true);
  // The deletion and the copy are one transaction of the screen's own.
  SetNaoCriarTrans(true);
}

void TnMoxDPDuplicarSindAviso::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicar Aviso Indenizado/Reavido";
}

void TnMoxDPDuplicarSindAviso::AntesExecutareAbrirTransacao() {
  TnDMDovodOroza::AntesExecutareAbrirTransacao();
  FCodigoSindOrigem = StrToIntDef(Trim(Param("pCodigoSindOrigem")), 0);
  FCodigoSindDestino = Param("pCodigoSindDestino");
  std::string filtro;
  try {
    // The filter is tied to the alias SD, so each statement that uses it must give that alias to
    // the table holding the destination's CODIGOSIND: SindAviso in the check and the delete,
    // SINDICATO in the insert.
    filtro = FilterInterval("SD.CODIGOSIND", Trim(FCodigoSindDestino), tiNumeric, 0, false);
  } catch (const std::exception& e) {
    throw EnParam(Item("pCodigoSindDestino"), e.what());
  }
  // An empty selection takes every union but the origin.
  FFiltro = (filtro.empty() ? std::string("1 = 1") : "(" + filtro + ")") +
            " and not (SD.CODIGOSIND = " + InteiroParaSQL(FCodigoSindOrigem) + ")";
  // The question appears only if the filter finds rows to lose; with none the run goes on
  // silently. A result other than 0 ("Sim") cancels.
  if (!ExecutarSQL("select 1 from SindAviso SD where " + FFiltro)->IsEmpty() &&
      nMessageDlg("Existem dados no(s) sindicato(s) selecionado(s), este processo excluirá todas as "
                  "infomações.\nDeseja continuar?",
                  mtWarning, {"Sim", "Não"}, 0, 1) != 0) {
    Msg(4, "Processo foi cancelado pelo usuário.");
    Abort();
  }
}

void TnMoxDPDuplicarSindAviso::Executar() {
  TnDMDovodOroza::Executar();
  try {
    TTransacao transacao;
    // The delete must precede the insert, or it would remove the new copies as well. The origin's
    // rows survive because FFiltro excludes that union, and the insert reads them next.
    ExecutarSQLDireto("delete from SindAviso SD where " + FFiltro);
    // The join has no condition linking SD and SO, so each destination union is paired with each
    // origin row: 3 unions and 4 rows give 12 inserts. Taking the unions from SINDICATO also
    // reaches those that had no notice rows before.
    ExecutarSQLDireto(
        "insert into SINDAVISO (CODIGOSIND, SEQ, ANOSTRAB, TIPOAVISO, DIAS) select SD.CODIGOSIND, SO.SEQ, "
        "SO.ANOSTRAB, SO.TIPOAVISO, SO.DIAS from SINDICATO SD, SINDAVISO SO where SO.CODIGOSIND = :pOrigem "
        "and " +
            FFiltro,
        Variant(FCodigoSindOrigem));
    transacao.Commit();
  } catch (const std::exception&) {
    Msg(0, "Ocorreram erros no processo e o mesmo foi abortado.");
    return;
  }
  Msg(4, "Processo concluído com sucesso!");
}

PL_REGISTER_CLASS(TnMoxDPDuplicarSindAviso);

}  // namespace staffdesk
