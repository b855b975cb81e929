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

// The certificate's statement (insert or update on its key).
pl::TComandoSQL ComandoExame(const TnMoxImportacaoESocialExames& x, int operacao) {
  const pl::Variant dataAso = Data(x.DataAso);
  auto g = pl::TnSQLGenerator::New("IMPXMLEXAMES", operacao);
  g->AddField("CODIGOEMPRESA", x.CodigoEmpresa, pl::ftInteger)
      .AddField("CPFTRAB", x.CPFTrab, pl::ftString)
      .AddField("MATRICULA", x.Matricula, pl::ftString)
      .AddField("CODCATEG", x.CodigoCategoria, pl::ftInteger)
      .AddField("INDRETIF", x.IndRetificacao, pl::ftInteger)
      .AddField("TPEXAMEOCUP", x.TipoExameOcup, pl::ftInteger)
      .AddField("DTASO", dataAso, pl::ftDate)
      .AddField("RESASO", x.ResAso, pl::ftInteger)
      .AddField("NMMED", x.NomeMedico, pl::ftString)
      .AddField("NRCRM", x.NumeroCRM, pl::ftString)
      .AddField("UFCRM", x.UFCRM, pl::ftString)
      .AddField("CPFRESP", x.CPFResponsavel, pl::ftString)
      .AddField("NMRESP", x.NomeResponsavel, pl::ftString)
      .AddField("NRCRMRESP", x.NumeroCRMResp, pl::ftString)
      .AddField("UFCRMRESP", x.UFCRMResponsavel, pl::ftString)
      .AddField("RECIBO", x.ReciboESocial, pl::ftString)
      .AddField("NRRECIBO", x.NrRecibo, pl::ftString)
      .AddField("ESOCIALVERSAO", pl::TneSocialVersaoLeiauteEnum::EnumToValue(x.VersaoLeiaute), pl::ftInteger)
      .AddField("SEQIMPORTACAO", x.SequenciaImportacao, pl::ftInteger)
      .AddField("DTHORAPROCESSAMENTO",
                x.DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                  : pl::Variant::FromDate(x.DataHoraProcessamento.AsDateTime()),
                pl::ftDateTime);
  if (operacao == pl::nsqlUpdate)
    g->AddWhere("CODIGOEMPRESA", x.CodigoEmpresa, pl::ftInteger)
        .AddWhere("CPFTRAB", x.CPFTrab, pl::ftString)
        .AddWhere("TPEXAMEOCUP", x.TipoExameOcup, pl::ftInteger)
        .AddWhere("DTASO", dataAso, pl::ftDate);
  return g->GetComando();
}

// A complementary exam's insert.
pl::TComandoSQL ComandoComplementar(const TnMoxImportacaoESocialExames& x, const TExamesComplementares& e) {
  auto ge = pl::TnSQLGenerator::New("IMPXMLEXAMESCOMPLEMENTARES", pl::nsqlInsert);
  ge->AddField("CODIGOEMPRESA", x.CodigoEmpresa, pl::ftInteger)
      .AddField("CPFTRAB", x.CPFTrab, pl::ftString)
      .AddField("TPEXAMEOCUP", x.TipoExameOcup, pl::ftInteger)
      .AddField("DTASO", Data(x.DataAso), pl::ftDate)
      .AddField("DTEXM", Data(e.DataExame), pl::ftDate)
      .AddField("PROCREALIZADO", e.ProcRealizado, pl::ftInteger)
      .AddField("OBSPROC", e.ObservacaoProc, pl::ftString)
      .AddField("ORDEXAME", e.OrdExame, pl::ftInteger)
      .AddField("INDRESULT", e.IndResultado, pl::ftInteger);
  return ge->GetComando();
}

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
    bloco.AddCommand(ComandoExame(*this, operacao));
    // The staged exams of the certificate give way to those of this file.
    if (operacao == pl::nsqlUpdate)
      bloco.AddCommand("DELETE FROM IMPXMLEXAMESCOMPLEMENTARES WHERE " + condicao, pl::Variant(chave));
    for (const TExamesComplementares& e : ListaComplementares) bloco.AddCommand(ComandoComplementar(*this, e));
    bloco.ExecuteBlock();
  });
}

std::vector<TnMoxImportacaoESocialExames*> TnMoxImportacaoESocialExames::GravarEmBloco(
    const std::vector<TnMoxImportacaoESocialExames*>& registros) {
  // Without a staged certificate of the worker (nor another of the block),
  // the record inserts its row and its exams' without any check.
  const auto novos =
      RegistrosNovos(registros, "SELECT CPFTRAB FROM IMPXMLEXAMES WHERE CODIGOEMPRESA = :E AND CPFTRAB IN (",
                     [](const TnMoxImportacaoESocialExames& x) {
                       return std::vector<std::pair<int, std::string>>{{x.CodigoEmpresa, x.CPFTrab}};
                     });
  pl::TnDMConexao* con = pl::nDMConexao();
  pl::TBlockCommand principais(con, con->PegarTipoCon()), complementares(con, con->PegarTipoCon());
  for (const auto* x : novos) {
    principais.AddCommand(ComandoExame(*x, pl::nsqlInsert));
    for (const TExamesComplementares& e : x->ListaComplementares) complementares.AddCommand(ComandoComplementar(*x, e));
  }
  principais.ExecuteBlock();
  complementares.ExecuteBlock();
  return novos;
}

// Staged by the folder reader after each batch.
namespace {
[[maybe_unused]] const bool kListaLoteExames = [] {
  RegistrarListaLoteImportacao(ListaLoteImportacao<TnInstanciaListaExames>(60, "TnMoxSingletonListaExames"));
  return true;
}();
}  // namespace

}  // namespace staffdesk
