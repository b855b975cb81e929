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

// The staged row's statement (insert or update on its key).
pl::TComandoSQL ComandoAlteracao(const TnMoxImportacaoESocialAlteracaoCadastral& a, int operacao) {
  const pl::Variant dataAlteracao = Data(a.DataAlteracao);
  const int versao = pl::TneSocialVersaoLeiauteEnum::EnumToValue(a.VersaoLeiaute);
  auto g = pl::TnSQLGenerator::New("IMPXMLALTCADASTRAL", operacao);
  g->AddField("CODIGOEMPRESA", a.CodigoEmpresa, pl::ftInteger)
      .AddField("CPFTRAB", a.CPFTrab, pl::ftString)
      .AddField("DTALTERACAO", dataAlteracao, pl::ftDate)
      .AddField("NMTRAB", a.NomeTrab, pl::ftString)
      .AddField("SEXO", a.Sexo, pl::ftString)
      .AddField("RACACOR", a.RacaCor, pl::ftInteger)
      .AddField("ESTCIV", a.EstadoCivil, pl::ftInteger)
      .AddField("GRAUINSTR", a.GrauInstrucao, pl::ftString)
      .AddField("DSCLOGRAD", a.DescricaoLograd, pl::ftString)
      .AddField("NRLOGRAD", a.NumeroLograd, pl::ftString)
      .AddField("BAIRRO", a.Bairro, pl::ftString)
      .AddField("CEP", a.Cep, pl::ftString)
      .AddField("CODMUNIC", a.CodigoMunic, pl::ftInteger)
      .AddField("UF", a.UF, pl::ftString)
      .AddField("DEFFISICA", a.DefFisica, pl::ftString)
      .AddField("DEFVISUAL", a.DefVisual, pl::ftString)
      .AddField("DEFAUDITIVA", a.DefAuditiva, pl::ftString)
      .AddField("DEFMENTAL", a.DefMental, pl::ftString)
      .AddField("DEFINTELECTUAL", a.DefIntelectual, pl::ftString)
      .AddField("REABREADAP", a.ReabReadap, pl::ftString)
      .AddField("INFOCOTA", a.InfoCota, pl::ftString)
      .AddField("NMSOC", a.NomeSocial, pl::ftString)
      .AddField("TPLOGRAD", a.TipoLograd, pl::ftString)
      .AddField("FONEPRINC", a.FonePrincipal, pl::ftString)
      .AddField("EMAILPRINC", a.EmailPrincipal, pl::ftString)
      .AddField("RECIBO", a.ReciboESocial, pl::ftString)
      .AddField("NRRECIBO", a.NrRecibo, pl::ftString)
      .AddField("ESOCIALVERSAO", versao, pl::ftInteger)
      .AddField("STATUSFUNCPESSOA", a.StatusFuncPessoa, pl::ftInteger)
      .AddField("SEQIMPORTACAO", a.SequenciaImportacao, pl::ftInteger)
      .AddField("DTHORAPROCESSAMENTO",
                a.DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(a.DataHoraProcessamento.AsDateTime()),
                pl::ftDateTime);
  if (operacao == pl::nsqlUpdate)
    g->AddWhere("CODIGOEMPRESA", a.CodigoEmpresa, pl::ftInteger)
        .AddWhere("CPFTRAB", a.CPFTrab, pl::ftString)
        .AddWhere("DTALTERACAO", dataAlteracao, pl::ftDate);
  return g->GetComando();
}

// A dependant's statement: update of its staged row when it exists, else
// insert.
pl::TComandoSQL ComandoDependente(const TnMoxImportacaoESocialAlteracaoCadastral& a, const TAltCadastralDependentes& d,
                                  bool existe) {
  const pl::Variant dataDep = Data(d.DataAlteracao), nascimento = Data(d.DataNascimento);
  const int versao = pl::TneSocialVersaoLeiauteEnum::EnumToValue(a.VersaoLeiaute);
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
      .AddField("SEQIMPORTACAO", a.SequenciaImportacao, pl::ftInteger)
      .AddField("DESCRDEP", d.DscDep, pl::ftString);
  if (existe)
    gd->AddWhere("CODIGOEMPRESA", d.CodigoEmpresa, pl::ftInteger)
        .AddWhere("CPFTRAB", d.CPFTrab, pl::ftString)
        .AddWhere("DTALTERACAO", dataDep, pl::ftDate)
        .AddWhere("TPDEP", d.TipoDependente, pl::ftString)
        .AddWhere("NMDEP", d.NomeDependente, pl::ftString)
        .AddWhere("DTNASCTO", nascimento, pl::ftDate);
  return gd->GetComando();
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
    bloco.AddCommand(ComandoAlteracao(*this, operacao));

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
      bloco.AddCommand(ComandoDependente(*this, d, existe));
    }
    bloco.ExecuteBlock();
  });
}

std::vector<TnMoxImportacaoESocialAlteracaoCadastral*> TnMoxImportacaoESocialAlteracaoCadastral::GravarEmBloco(
    const std::vector<TnMoxImportacaoESocialAlteracaoCadastral*>& registros) {
  // Without a staged change of the worker (nor another of the block), the
  // record inserts its row and its dependants' without any check.
  const auto novos = RegistrosNovos(
      registros, "SELECT CPFTRAB FROM IMPXMLALTCADASTRAL WHERE CODIGOEMPRESA = :E AND CPFTRAB IN (",
      [](const TnMoxImportacaoESocialAlteracaoCadastral& a) {
        return std::vector<std::pair<int, std::string>>{{a.CodigoEmpresa, a.CPFTrab}};
      });
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TBlockCommand principais(con, con->PegarTipoCon()), dependentes(con, con->PegarTipoCon());
  for (const auto* a : novos) {
    principais.AddCommand(ComandoAlteracao(*a, pl::nsqlInsert));
    for (const TAltCadastralDependentes& d : a->ListaDependentes) dependentes.AddCommand(ComandoDependente(*a, d, false));
  }
  principais.ExecuteBlock();
  dependentes.ExecuteBlock();
  return novos;
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteAlteracaoCadastral = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaAlteracaoCadastral>(50, "TnMoxSingletonListaAlteracaoCadastral"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
