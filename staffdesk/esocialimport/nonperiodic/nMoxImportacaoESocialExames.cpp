#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialExames.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/db/builders/SQLGenerator.h"
#include "platform/files/XmlDocument.h"
#include "platform/ui/Aviso.h"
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

// The processing time for comparisons; none counts as the earliest.
double Processamento(const pl::Variant& v) { return v.IsClear() ? -1 : v.AsDateTime(); }

}  // namespace

void TnMoxSingletonListaExames::Add(const std::string& key, std::unique_ptr<TnMoxImportacaoESocialExames> value,
                                    pl::TnAviso* avisosPasso1) {
  const pl::Variant dia = Data(value->DataAso);
  for (auto it = FLista.begin(); it != FLista.end();) {
    const TnMoxImportacaoESocialExames& l = *it->second;
    const bool mesmoExame = it->first != key && l.CPFTrab == value->CPFTrab &&
                            l.CodigoEmpresa == value->CodigoEmpresa && l.TipoExameOcup == value->TipoExameOcup &&
                            Data(l.DataAso) == dia;
    if (mesmoExame && Processamento(l.DataHoraProcessamento) < Processamento(value->DataHoraProcessamento)) {
      if (avisosPasso1)
        avisosPasso1->AddInformacao("O Arquivo " + l.NomeArquivo +
                                    " não foi importado, pois foi identificado outro XML  para este empregado com  "
                                    "data/hora de processamento superior.");
      it = FLista.erase(it);
    } else {
      ++it;
    }
  }
  FLista[key] = std::move(value);
}

bool TnMoxImportacaoESocialExames::PersistirDados() {
  return GravarEmTransacao([&] {
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    bloco.LimparCommands();
    const pl::Variant dataAso = Data(DataAso);
    const std::vector<pl::Variant> chave{CodigoEmpresa, CPFTrab, TipoExameOcup, dataAso};
    const std::string condicao = "CODIGOEMPRESA = :E AND CPFTRAB = :C AND TPEXAMEOCUP = :T AND DTASO = :D";
    int operacao = pl::nsqlInsert;
    {
      auto atual = pl::ExecutarSQL(
          "SELECT DTHORAPROCESSAMENTO, STATUSFUNCEXAMEMED FROM IMPXMLEXAMES WHERE " + condicao, pl::Variant(chave));
      if (!atual->Eof()) {
        operacao = pl::nsqlUpdate;
        const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
        const double novo =
            DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
        if (novo < 0 || (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo))
          throw pl::Exception(
              " Pois foi identificado outro XML para este Exame com data/hora de processamento igual ou superior.");
        if (atual->FieldByName("STATUSFUNCEXAMEMED")->AsInteger() == 4)
          throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      }
    }
    auto g = pl::TnSQLGenerator::New("IMPXMLEXAMES", operacao);
    g->AddField("CODIGOEMPRESA", CodigoEmpresa, pl::ftInteger)
        .AddField("CPFTRAB", CPFTrab, pl::ftString)
        .AddField("MATRICULA", Matricula, pl::ftString)
        .AddField("CODCATEG", CodigoCategoria, pl::ftInteger)
        .AddField("INDRETIF", IndRetificacao, pl::ftInteger)
        .AddField("TPEXAMEOCUP", TipoExameOcup, pl::ftInteger)
        .AddField("DTASO", dataAso, pl::ftDate)
        .AddField("RESASO", ResAso, pl::ftInteger)
        .AddField("NMMED", NomeMedico, pl::ftString)
        .AddField("NRCRM", NumeroCRM, pl::ftString)
        .AddField("UFCRM", UFCRM, pl::ftString)
        .AddField("CPFRESP", CPFResponsavel, pl::ftString)
        .AddField("NMRESP", NomeResponsavel, pl::ftString)
        .AddField("NRCRMRESP", NumeroCRMResp, pl::ftString)
        .AddField("UFCRMRESP", UFCRMResponsavel, pl::ftString)
        .AddField("RECIBO", ReciboESocial, pl::ftString)
        .AddField("NRRECIBO", NrRecibo, pl::ftString)
        .AddField("ESOCIALVERSAO", pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute), pl::ftInteger)
        .AddField("SEQIMPORTACAO", SequenciaImportacao, pl::ftInteger)
        .AddField("DTHORAPROCESSAMENTO",
                  DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime()),
                  pl::ftDateTime);
    if (operacao == pl::nsqlUpdate)
      g->AddWhere("CODIGOEMPRESA", CodigoEmpresa, pl::ftInteger)
          .AddWhere("CPFTRAB", CPFTrab, pl::ftString)
          .AddWhere("TPEXAMEOCUP", TipoExameOcup, pl::ftInteger)
          .AddWhere("DTASO", dataAso, pl::ftDate);
    bloco.AddCommand(g->GetComando());
    // The staged exams of the certificate give way to those of this file.
    if (operacao == pl::nsqlUpdate)
      bloco.AddCommand("DELETE FROM IMPXMLEXAMESCOMPLEMENTARES WHERE " + condicao, pl::Variant(chave));
    for (const TExamesComplementares& e : ListaComplementares) {
      auto ge = pl::TnSQLGenerator::New("IMPXMLEXAMESCOMPLEMENTARES", pl::nsqlInsert);
      ge->AddField("CODIGOEMPRESA", CodigoEmpresa, pl::ftInteger)
          .AddField("CPFTRAB", CPFTrab, pl::ftString)
          .AddField("TPEXAMEOCUP", TipoExameOcup, pl::ftInteger)
          .AddField("DTASO", dataAso, pl::ftDate)
          .AddField("DTEXM", Data(e.DataExame), pl::ftDate)
          .AddField("PROCREALIZADO", e.ProcRealizado, pl::ftInteger)
          .AddField("OBSPROC", e.ObservacaoProc, pl::ftString)
          .AddField("ORDEXAME", e.OrdExame, pl::ftInteger)
          .AddField("INDRESULT", e.IndResultado, pl::ftInteger);
      bloco.AddCommand(ge->GetComando());
    }
    bloco.ExecuteBlock();
  });
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteExames = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaExames>(60, "TnMoxSingletonListaExames"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
