#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialAlteracaoCadastral.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/SQLGenerator.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxListasLoteImportacao.h"

namespace staffdesk {

namespace {

// A yyyy-mm-dd text as a date (Null when empty).
pl::Variant Data(const pl::Variant& texto) {
  if (texto.IsClear()) return pl::Variant::Null();
  const pl::Variant d = pl::GetDateFromXML(texto);
  return d.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(std::floor(d.AsDateTime()));
}

}  // namespace

bool TnMoxImportacaoESocialAlteracaoCadastral::PersistirDados() {
  return GravarEmTransacao([&] {
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    bloco.LimparCommands();
    const pl::Variant dataAlteracao = Data(DataAlteracao);
    const std::vector<pl::Variant> chave{CodigoEmpresa, CPFTrab, dataAlteracao};
    int operacao = pl::nsqlInsert;
    {
      auto atual = pl::ExecutarSQL(
          "SELECT DTHORAPROCESSAMENTO, STATUSFUNCPESSOA FROM IMPXMLALTCADASTRAL "
          "WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND DTALTERACAO = :D",
          pl::Variant(chave));
      if (!atual->Eof()) {
        operacao = pl::nsqlUpdate;
        // Compared in whole seconds; an event without processing time never
        // replaces a staged one.
        const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
        const double novo =
            DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
        if (novo < 0 || (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo))
          throw pl::Exception(
              " Pois foi identificado outro XML para esta Alteração Cadastral com data/hora de processamento igual "
              "ou superior.");
        if (atual->FieldByName("STATUSFUNCPESSOA")->AsInteger() == 4)
          throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      }
    }
    const int versao = pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute);
    auto g = pl::TnSQLGenerator::New("IMPXMLALTCADASTRAL", operacao);
    g->AddField("CODIGOEMPRESA", CodigoEmpresa, pl::ftInteger)
        .AddField("CPFTRAB", CPFTrab, pl::ftString)
        .AddField("DTALTERACAO", dataAlteracao, pl::ftDate)
        .AddField("NMTRAB", NomeTrab, pl::ftString)
        .AddField("SEXO", Sexo, pl::ftString)
        .AddField("RACACOR", RacaCor, pl::ftInteger)
        .AddField("ESTCIV", EstadoCivil, pl::ftInteger)
        .AddField("GRAUINSTR", GrauInstrucao, pl::ftString)
        .AddField("DSCLOGRAD", DescricaoLograd, pl::ftString)
        .AddField("NRLOGRAD", NumeroLograd, pl::ftString)
        .AddField("BAIRRO", Bairro, pl::ftString)
        .AddField("CEP", Cep, pl::ftString)
        .AddField("CODMUNIC", CodigoMunic, pl::ftInteger)
        .AddField("UF", UF, pl::ftString)
        .AddField("DEFFISICA", DefFisica, pl::ftString)
        .AddField("DEFVISUAL", DefVisual, pl::ftString)
        .AddField("DEFAUDITIVA", DefAuditiva, pl::ftString)
        .AddField("DEFMENTAL", DefMental, pl::ftString)
        .AddField("DEFINTELECTUAL", DefIntelectual, pl::ftString)
        .AddField("REABREADAP", ReabReadap, pl::ftString)
        .AddField("INFOCOTA", InfoCota, pl::ftString)
        .AddField("NMSOC", NomeSocial, pl::ftString)
        .AddField("TPLOGRAD", TipoLograd, pl::ftString)
        .AddField("FONEPRINC", FonePrincipal, pl::ftString)
        .AddField("EMAILPRINC", EmailPrincipal, pl::ftString)
        .AddField("RECIBO", ReciboESocial, pl::ftString)
        .AddField("NRRECIBO", NrRecibo, pl::ftString)
        .AddField("ESOCIALVERSAO", versao, pl::ftInteger)
        .AddField("STATUSFUNCPESSOA", StatusFuncPessoa, pl::ftInteger)
        .AddField("SEQIMPORTACAO", SequenciaImportacao, pl::ftInteger)
        .AddField("DTHORAPROCESSAMENTO",
                  DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime()),
                  pl::ftDateTime);
    if (operacao == pl::nsqlUpdate)
      g->AddWhere("CODIGOEMPRESA", CodigoEmpresa, pl::ftInteger)
          .AddWhere("CPFTRAB", CPFTrab, pl::ftString)
          .AddWhere("DTALTERACAO", dataAlteracao, pl::ftDate);
    bloco.AddCommand(g->GetComando());

    // Each dependant on its own key: one the newer file adds is inserted,
    // not lost; staged ones it lacks stay.
    for (const TAltCadastralDependentes& d : ListaDependentes) {
      const pl::Variant dataDep = Data(d.DataAlteracao), nascimento = Data(d.DataNascimento);
      std::string condicao =
          "CODIGOEMPRESA = :E AND CPFTRAB = :C AND DTALTERACAO = :D AND TPDEP = :T AND NMDEP = :N AND ";
      std::vector<pl::Variant> v{d.CodigoEmpresa, d.CPFTrab, dataDep, d.TipoDependente, d.NomeDependente};
      if (nascimento.IsNull()) {
        condicao += "DTNASCTO IS NULL";
      } else {
        condicao += "DTNASCTO = :B";
        v.push_back(nascimento);
      }
      const bool existe =
          operacao == pl::nsqlUpdate &&
          !pl::ExecutarSQL("SELECT 1 AS EXISTE FROM IMPXMLALTCADASTRALDEP WHERE " + condicao, pl::Variant(v))->Eof();
      auto gd = pl::TnSQLGenerator::New("IMPXMLALTCADASTRALDEP", existe ? pl::nsqlUpdate : pl::nsqlInsert);
      gd->AddField("CODIGOEMPRESA", d.CodigoEmpresa, pl::ftInteger)
          .AddField("CPFTRAB", d.CPFTrab, pl::ftString)
          .AddField("DTALTERACAO", dataDep, pl::ftDate)
          .AddField("TPDEP", d.TipoDependente, pl::ftString)
          .AddField("NMDEP", d.NomeDependente, pl::ftString)
          .AddField("DTNASCTO", nascimento, pl::ftDate)
          .AddField("CPFDEP", d.CPFDependente, pl::ftString)
          .AddField("DEPIRRF", d.IRRFDependente, pl::ftString)
          .AddField("DEPSF", d.DependenteSalarioFamilia, pl::ftString)
          .AddField("INCTRAB", d.IncapacidadeTrabalho, pl::ftString)
          .AddField("SEXODEP", d.SexoDependente, pl::ftString)
          .AddField("ESOCIALVERSAO", versao, pl::ftInteger)
          .AddField("SEQIMPORTACAO", SequenciaImportacao, pl::ftInteger)
          .AddField("DESCRDEP", d.DscDep, pl::ftString);
      if (existe)
        gd->AddWhere("CODIGOEMPRESA", d.CodigoEmpresa, pl::ftInteger)
            .AddWhere("CPFTRAB", d.CPFTrab, pl::ftString)
            .AddWhere("DTALTERACAO", dataDep, pl::ftDate)
            .AddWhere("TPDEP", d.TipoDependente, pl::ftString)
            .AddWhere("NMDEP", d.NomeDependente, pl::ftString)
            .AddWhere("DTNASCTO", nascimento, pl::ftDate);
      bloco.AddCommand(gd->GetComando());
    }
    bloco.ExecuteBlock();
  });
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteAlteracaoCadastral = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaAlteracaoCadastral>(50, "TnMoxSingletonListaAlteracaoCadastral"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
