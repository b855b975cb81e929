#include "staffdesk/consultations/nMoxDPConsultaPersonalizada.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/FieldType.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "staffdesk/consultations/nMoxConsultaPersonalizadaFuncoes.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/shared-rules/nMoxConstrutorConsultaPersonalizada.h"

namespace staffdesk {

// --- base of the runner -------------------------------------------------------

TnDPConsultaPersonalizada::TnDPConsultaPersonalizada() {
  FCdsFormulas.AddField("Caption", pl::ftString, 100);
  FCdsFormulas.AddField("Nome", pl::ftString, 100);
  FCdsFormulas.CreateDataSet();
}

TnDPConsultaPersonalizada::~TnDPConsultaPersonalizada() = default;

void TnDPConsultaPersonalizada::CreateContructor() {
  FConstrutor = pl::TnConstrutorConsultaPersonalizada::Criar<pl::TnConstrutorConsultaPersonalizada>(FConsulta,
                                                                                                     npqDovodOroza);
}

void TnDPConsultaPersonalizada::SetTextoCampo(pl::TField& campo, std::function<std::string()> texto) {
  FTextos[&campo] = std::move(texto);
}

void TnDPConsultaPersonalizada::Preparar() {
  if (FConstrutor) return;
  CreateContructor();
  FConstrutor->CriarParametros();
}

void TnDPConsultaPersonalizada::Executar() {
  pl::TnDMDovodOroza::Executar();
  Preparar();
  std::unique_ptr<pl::TnClientDataSet> ds = pl::ExecutarSQL(FConstrutor->GerarSQL());
  pl::TnMathParser parser;
  FCdsFormulas.EmptyDataSet();
  OnConfigurarFormulas(FCdsFormulas, parser);
  for (int i = 0; i < ds->FieldCount(); ++i) parser.RegisterField(ds->Fields(i)->FieldName(), ds->Fields(i));
  FTextos.clear();
  for (int i = 0; i < ds->FieldCount(); ++i) OnFormatCampoConsulta(*ds->Fields(i));
  // The result: the query's columns (as their display text where one is
  // given), then the formula columns.
  FResultado = std::make_unique<pl::TnClientDataSet>("Resultado");
  for (int i = 0; i < ds->FieldCount(); ++i) {
    const pl::TField* f = ds->Fields(i);
    if (FTextos.count(f))
      FResultado->AddField(f->FieldName(), pl::ftString, 100);
    else
      FResultado->AddField(f->FieldName(), f->DataType(), f->Size());
  }
  for (const auto& [nome, formula] : FFormulas) FResultado->AddField(nome, pl::ftFloat);
  FResultado->CreateDataSet();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    FResultado->Append();
    for (int i = 0; i < ds->FieldCount(); ++i) {
      pl::TField* f = ds->Fields(i);
      auto t = FTextos.find(f);
      if (t != FTextos.end())
        FResultado->Fields(i)->SetAsString(t->second());
      else
        FResultado->Fields(i)->SetValue(f->Value());
    }
    for (std::size_t k = 0; k < FFormulas.size(); ++k)
      FResultado->Fields(ds->FieldCount() + static_cast<int>(k))->SetAsFloat(parser.Execute(FFormulas[k].second));
    FResultado->Post();
  }
  FResultado->First();
  nDatasource = FResultado.get();
}

// --- the payroll's runner ---------------------------------------------------------

TnMoxDPConsultaPersonalizada::TnMoxDPConsultaPersonalizada() : FMascEvento(std::make_unique<TmoxOMascEvento>()) {}

TnMoxDPConsultaPersonalizada::~TnMoxDPConsultaPersonalizada() = default;

void TnMoxDPConsultaPersonalizada::DataModuleDestroy() {
  TnDPConsultaPersonalizada::DataModuleDestroy();
  FMascEvento.reset();
}

void TnMoxDPConsultaPersonalizada::CreateContructor() {
  TnDPConsultaPersonalizada::CreateContructor();
  FConstrutor = pl::TnConstrutorConsultaPersonalizada::Criar<TnMoxConstrutorConsultaPersonalizada>(FConsulta,
                                                                                                    npqDovodOroza);
}

void TnMoxDPConsultaPersonalizada::Executar() {
  // The month the payroll functions compare against: the emission date's,
  // else the current one.
  pl::TDateTime data = pl::DateOf(pl::Now());
  if (const pl::TnpqParamItem* item = npqDovodOroza->ParamUnCheck("pDataEmissao")) {
    pl::TDateTime d = 0;
    if (pl::TryStrToDateTime(pl::Trim(item->GetText()), d)) data = d;
  }
  FCODIGOFUNCCONTR = nullptr;
  FCODIGOEVENTO = nullptr;
  InstanciaConsultaPersonalizadaFuncoes().SetCompetencia(data);
  FMascEvento->SetCodigoEmpresa(pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoEmpresa"), 0));
  TnDPConsultaPersonalizada::Executar();
}

void TnMoxDPConsultaPersonalizada::OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas, pl::TnMathParser& parser) {
  TnDPConsultaPersonalizada::OnConfigurarFormulas(cdsFormulas, parser);
  InstanciaConsultaPersonalizadaFuncoes().OnConfigurarFormulas(cdsFormulas, parser);
}

void TnMoxDPConsultaPersonalizada::OnFormatCampoConsulta(pl::TField& campo) {
  TnDPConsultaPersonalizada::OnFormatCampoConsulta(campo);
  const std::string nome = pl::UpperCase(campo.FieldName());
  if (nome.find("CODIGOFUNCCONTR") != std::string::npos) FCODIGOFUNCCONTR = &campo;
  if (nome.find("CODIGOEVENTO") != std::string::npos) FCODIGOEVENTO = &campo;
  if (nome.find("REFEREVENTO") != std::string::npos)
    SetTextoCampo(campo, [this, &campo] { return ReferEventoGetText(campo); });
}

std::string TnMoxDPConsultaPersonalizada::ReferEventoGetText(const pl::TField& campo) const {
  // Only the contract and event columns offered before this one count.
  if (!FCODIGOEVENTO) return {};
  const int contrato = FCODIGOFUNCCONTR ? FCODIGOFUNCCONTR->AsInteger() : -1;
  return FMascEvento->GetReferEventEx(contrato, FCODIGOEVENTO->AsInteger(), campo.AsFloat(), true);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPConsultaPersonalizada);
