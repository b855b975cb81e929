#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialCat.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/SQLGenerator.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxListasLoteImportacao.h"

namespace staffdesk {

namespace {

pl::Variant Data(const pl::Variant& v) {
  return v.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(std::floor(v.AsDateTime()));
}

// The report's statement (insert or update on its key).
pl::TComandoSQL ComandoCat(const TnMoxImportacaoESocialCat& x, int operacao) {
  using pl::ftDate, pl::ftInteger, pl::ftString;
  auto g = pl::TnSQLGenerator::New("IMPXMLCAT", operacao);
  g->AddField("CODIGOEMPRESA", x.CodigoEmpresa, ftInteger)
      .AddField("CPFTRAB", x.CPFTrab, ftString)
      .AddField("MATRICULA", x.Matricula, ftString)
      .AddField("CODCATEG", x.CodigoCategoria, ftInteger)
      .AddField("INDRETIF", x.IndRetificacao, ftInteger)
      .AddField("RECIBO", x.ReciboESocial, ftString)
      .AddField("DTACID", Data(x.DtAcid), ftDate)
      .AddField("TPACID", x.TpAcid, ftInteger)
      .AddField("HRACID", x.HrAcid, ftString)
      .AddField("HRSTRABANTESACID", x.HrsTrabAntesAcid, ftString)
      .AddField("TPCAT", x.TpCat, ftInteger)
      .AddField("INDCATOBITO", x.IndCatObito, ftString)
      .AddField("INDCOMUNPOLICIA", x.IndComunPolicia, ftString)
      .AddField("CODSITGERADORA", x.CodSitGeradora, ftInteger)
      .AddField("INICIATCAT", x.IniciatCAT, ftInteger)
      .AddField("OBSCAT", x.ObsCAT, ftString)
      .AddField("ULTDIATRAB", Data(x.UltDiaTrab), ftDate)
      .AddField("HOUVEAFAST", x.HouveAfast, ftString)
      .AddField("DTOBITO", Data(x.DtObito), ftDate)
      .AddField("DIAGPROVAVEL", x.DiagProvavel, ftString)
      .AddField("TPLOCAL", x.TpLocal, ftInteger)
      .AddField("DSCLOCAL", x.DscLocal, ftString)
      .AddField("TPLOGRAD", x.TpLograd, ftString)
      .AddField("DSCLOGRAD", x.DscLograd, ftString)
      .AddField("NRLOGRAD", x.NrLograd, ftString)
      .AddField("COMPLEMENTO", x.Complemento, ftString)
      .AddField("BAIRRO", x.Bairro, ftString)
      .AddField("CEP", x.Cep, ftString)
      .AddField("CODMUNIC", x.CodMunic, ftInteger)
      .AddField("UF", x.Uf, ftString)
      .AddField("TPINSC", x.TpInsc, ftInteger)
      .AddField("NRINSC", x.NrInsc, ftString)
      .AddField("CODPARTEATING", x.CodParteAting, ftInteger)
      .AddField("LATERALIDADE", x.Lateralidade, ftInteger)
      .AddField("CODAGNTCAUSADOR", x.CodAgntCausador, ftInteger)
      .AddField("DTATENDIMENTO", Data(x.DtAtendimento), ftDate)
      .AddField("HRATENDIMENTO", x.HrAtendimento, ftString)
      .AddField("INDINTERNACAO", x.IndInternacao, ftString)
      .AddField("DURTRAT", x.DurTrat, ftInteger)
      .AddField("INDAFAST", x.IndAfast, ftString)
      .AddField("DSCLESAO", x.DscLesao, ftInteger)
      .AddField("DSCCOMPLESAO", x.DscCompLesao, ftString)
      .AddField("CODCID", x.CodCID, ftString)
      .AddField("OBSERVACAO", x.Observacao, ftString)
      .AddField("NMEMIT", x.NmEmit, ftString)
      .AddField("IDEOC", x.IdeOC, ftInteger)
      .AddField("NROC", x.NrOC, ftString)
      .AddField("UFOC", x.UfOC, ftString)
      .AddField("NRRECIBO", x.NrRecibo, ftString)
      .AddField("ESOCIALVERSAO", pl::TneSocialVersaoLeiauteEnum::EnumToValue(x.VersaoLeiaute), ftInteger)
      .AddField("SEQIMPORTACAO", x.SequenciaImportacao, ftInteger)
      .AddField("DTHORAPROCESSAMENTO",
                x.DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(x.DataHoraProcessamento.AsDateTime()),
                pl::ftDateTime);
  if (operacao == pl::nsqlUpdate)
    g->AddWhere("CODIGOEMPRESA", x.CodigoEmpresa, ftInteger)
        .AddWhere("CPFTRAB", x.CPFTrab, ftString)
        .AddWhere("DTACID", Data(x.DtAcid), ftDate)
        .AddWhere("TPCAT", x.TpCat, ftInteger);
  return g->GetComando();
}

}  // namespace

bool TnMoxImportacaoESocialCat::PersistirDados() {
  return GravarEmTransacao([&] {
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    bloco.LimparCommands();
    const pl::Variant dtAcid = Data(DtAcid);
    int operacao = pl::nsqlInsert;
    {
      auto atual = pl::ExecutarSQL(
          "SELECT DTHORAPROCESSAMENTO, STATUSCAT FROM IMPXMLCAT "
          "WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND DTACID = :D AND TPCAT = :T",
          pl::Variant(std::vector<pl::Variant>{CodigoEmpresa, CPFTrab, dtAcid, TpCat}));
      if (!atual->Eof()) {
        operacao = pl::nsqlUpdate;
        const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
        const double novo =
            DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
        if (novo < 0 || (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo))
          throw pl::Exception(
              " Pois foi identificado outro XML para esta CAT com data/hora de processamento igual ou superior.");
        if (atual->FieldByName("STATUSCAT")->AsInteger() == 4)
          throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      }
    }
    bloco.AddCommand(ComandoCat(*this, operacao));
    bloco.ExecuteBlock();
  });
}

std::vector<TnMoxImportacaoESocialCat*> TnMoxImportacaoESocialCat::GravarEmBloco(
    const std::vector<TnMoxImportacaoESocialCat*>& registros) {
  // Without a staged report of the worker (nor another of the block), the
  // record inserts its row without any check.
  const auto novos =
      RegistrosNovos(registros, "SELECT CPFTRAB FROM IMPXMLCAT WHERE CODIGOEMPRESA = :E AND CPFTRAB IN (",
                     [](const TnMoxImportacaoESocialCat& x) {
                       return std::vector<std::pair<int, std::string>>{{x.CodigoEmpresa, x.CPFTrab}};
                     });
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TBlockCommand bloco(con, con->PegarTipoCon());
  for (const auto* x : novos) bloco.AddCommand(ComandoCat(*x, pl::nsqlInsert));
  bloco.ExecuteBlock();
  return novos;
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteCat = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaCat>(70, "TnMoxSingletonListaCat"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
