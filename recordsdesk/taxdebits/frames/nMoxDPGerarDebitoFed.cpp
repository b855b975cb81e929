/*
 * Defines the in-memory layout of a federal debit and appends rows to it. DataModuleCreate must
 * run before InserirDebito, because it adds the fields that the latter fills by name. Rows are
 * only staged in cdsDebito here; the insert into the database is not part of these methods.
 */
#include "recordsdesk/taxdebits/frames/nMoxDPGerarDebitoFed.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"

using namespace pl;

TnMoxDPGerarDebitoFed::TnMoxDPGerarDebitoFed() = default;
TnMoxDPGerarDebitoFed::~TnMoxDPGerarDebitoFed() = default;

void TnMoxDPGerarDebitoFed::DataModuleCreate() {
  // The base call comes first, as cdsDebito is dereferenced right after it.
  TnMoxDPGerarDebito::DataModuleCreate();
  TnClientDataSet& d = *cdsDebito;
  d.AddField("CodigoEmpresa", ftInteger);
  d.AddField("CodigoEstab", ftInteger);
  d.AddField("CodigoImposto", ftInteger);
  d.AddField("VariacaoImposto", ftInteger);
  d.AddField("DataLctoCtr", ftDate);
  d.AddField("DataFinal", ftDate);
  d.AddField("ValorReal", ftFMTBcd);
  d.AddField("ValorDebito", ftFMTBcd);
  d.AddField("BaseCalculo", ftFMTBcd);
  d.AddField("BaseCalculoAcum", ftFMTBcd);
  d.AddField("AliquotaSF", ftFloat);
  d.AddField("ObservDebito", ftString, 200);
  d.AddField("FormaDebito", ftInteger);
  d.AddField("SituacaoDebito", ftInteger);
  d.AddField("ChaveOrigem", ftString, 60);
  d.AddField("CodigoUsuario", ftInteger);
  d.AddField("DataHoraDebito", ftDateTime);
  // InserirDebito does not fill this key, so a newly staged row has it null.
  d.AddField("ChaveDebitoFed", ftInteger);
  // The fields have to be added before the dataset is created from them.
  d.CreateDataSet();
}

void TnMoxDPGerarDebitoFed::InserirDebito(int ACodigoEmpresa, int ACodigoEstab, int ACodigoImposto,
                                          int AVariacaoImposto, TDateTime ADataInicial, TDateTime ADataFinal,
                                          double AValor, const std::string& AObservDebito, int AFormaDebito,
                                          double ABaseCalculo, double ABaseCalculoAcum, double AAliquota,
                                          const std::string& AChave) {
  TnClientDataSet& d = *cdsDebito;
  d.Append();
  d.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
  d.FieldByName("CodigoEstab")->SetAsInteger(ACodigoEstab);
  d.FieldByName("CodigoImposto")->SetAsInteger(ACodigoImposto);
  d.FieldByName("VariacaoImposto")->SetAsInteger(AVariacaoImposto);
  d.FieldByName("DataLctoCtr")->SetAsDateTime(DateOf(ADataInicial));
  d.FieldByName("DataFinal")->SetAsDateTime(DateOf(ADataFinal));
  // Both values come from the same rounded amount: 10.456 is staged as 10.46 in ValorReal and in
  // ValorDebito.
  d.FieldByName("ValorReal")->SetAsFloat(RoundValor(AValor, 2));
  d.FieldByName("ValorDebito")->SetAsFloat(RoundValor(AValor, 2));
  d.FieldByName("BaseCalculo")->SetAsFloat(RoundValor(ABaseCalculo, 2));
  d.FieldByName("BaseCalculoAcum")->SetAsFloat(RoundValor(ABaseCalculoAcum, 2));
  // The rate is kept as received, without the two-place rounding of the money fields.
  d.FieldByName("AliquotaSF")->SetAsFloat(AAliquota);
  d.FieldByName("ObservDebito")->SetAsString(AObservDebito);
  d.FieldByName("FormaDebito")->SetAsInteger(AFormaDebito);
  d.FieldByName("SituacaoDebito")->SetAsInteger(1);
  // An empty key means the frame's own origin key; a caller passes one only to tell its rows
  // apart.
  d.FieldByName("ChaveOrigem")->SetAsString(AChave.empty() ? GetChaveOrigemCtr() : AChave);
  // Without a connection the user is recorded as 0.
  d.FieldByName("CodigoUsuario")->SetAsInteger(nDMConexao() ? nDMConexao()->CodigoUsuario() : 0);
  d.FieldByName("DataHoraDebito")->SetAsDateTime(Now());
  d.Post();
}

void TnMoxDPGerarDebitoFed::ValidarPerido(int, int, TDateTime) {}
