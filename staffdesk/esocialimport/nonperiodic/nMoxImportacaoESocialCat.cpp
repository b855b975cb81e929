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
    using pl::ftDate, pl::ftInteger, pl::ftString;
    auto g = pl::TnSQLGenerator::New("IMPXMLCAT", operacao);
    g->AddField("CODIGOEMPRESA", CodigoEmpresa, ftInteger)
        .AddField("CPFTRAB", CPFTrab, ftString)
        .AddField("MATRICULA", Matricula, ftString)
        .AddField("CODCATEG", CodigoCategoria, ftInteger)
        .AddField("INDRETIF", IndRetificacao, ftInteger)
        .AddField("RECIBO", ReciboESocial, ftString)
        .AddField("DTACID", dtAcid, ftDate)
        .AddField("TPACID", TpAcid, ftInteger)
        .AddField("HRACID", HrAcid, ftString)
        .AddField("HRSTRABANTESACID", HrsTrabAntesAcid, ftString)
        .AddField("TPCAT", TpCat, ftInteger)
        .AddField("INDCATOBITO", IndCatObito, ftString)
        .AddField("INDCOMUNPOLICIA", IndComunPolicia, ftString)
        .AddField("CODSITGERADORA", CodSitGeradora, ftInteger)
        .AddField("INICIATCAT", IniciatCAT, ftInteger)
        .AddField("OBSCAT", ObsCAT, ftString)
        .AddField("ULTDIATRAB", Data(UltDiaTrab), ftDate)
        .AddField("HOUVEAFAST", HouveAfast, ftString)
        .AddField("DTOBITO", Data(DtObito), ftDate)
        .AddField("DIAGPROVAVEL", DiagProvavel, ftString)
        .AddField("TPLOCAL", TpLocal, ftInteger)
        .AddField("DSCLOCAL", DscLocal, ftString)
        .AddField("TPLOGRAD", TpLograd, ftString)
        .AddField("DSCLOGRAD", DscLograd, ftString)
        .AddField("NRLOGRAD", NrLograd, ftString)
        .AddField("COMPLEMENTO", Complemento, ftString)
        .AddField("BAIRRO", Bairro, ftString)
        .AddField("CEP", Cep, ftString)
        .AddField("CODMUNIC", CodMunic, ftInteger)
        .AddField("UF", Uf, ftString)
        .AddField("TPINSC", TpInsc, ftInteger)
        .AddField("NRINSC", NrInsc, ftString)
        .AddField("CODPARTEATING", CodParteAting, ftInteger)
        .AddField("LATERALIDADE", Lateralidade, ftInteger)
        .AddField("CODAGNTCAUSADOR", CodAgntCausador, ftInteger)
        .AddField("DTATENDIMENTO", Data(DtAtendimento), ftDate)
        .AddField("HRATENDIMENTO", HrAtendimento, ftString)
        .AddField("INDINTERNACAO", IndInternacao, ftString)
        .AddField("DURTRAT", DurTrat, ftInteger)
        .AddField("INDAFAST", IndAfast, ftString)
        .AddField("DSCLESAO", DscLesao, ftInteger)
        .AddField("DSCCOMPLESAO", DscCompLesao, ftString)
        .AddField("CODCID", CodCID, ftString)
        .AddField("OBSERVACAO", Observacao, ftString)
        .AddField("NMEMIT", NmEmit, ftString)
        .AddField("IDEOC", IdeOC, ftInteger)
        .AddField("NROC", NrOC, ftString)
        .AddField("UFOC", UfOC, ftString)
        .AddField("NRRECIBO", NrRecibo, ftString)
        .AddField("ESOCIALVERSAO", pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute), ftInteger)
        .AddField("SEQIMPORTACAO", SequenciaImportacao, ftInteger)
        .AddField("DTHORAPROCESSAMENTO",
                  DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime()),
                  pl::ftDateTime);
    if (operacao == pl::nsqlUpdate)
      g->AddWhere("CODIGOEMPRESA", CodigoEmpresa, ftInteger)
          .AddWhere("CPFTRAB", CPFTrab, ftString)
          .AddWhere("DTACID", dtAcid, ftDate)
          .AddWhere("TPCAT", TpCat, ftInteger);
    bloco.AddCommand(g->GetComando());
    bloco.ExecuteBlock();
  });
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteCat = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaCat>(70, "TnMoxSingletonListaCat"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
