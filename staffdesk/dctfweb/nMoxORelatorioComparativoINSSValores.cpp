// The eSocial value steps of the INSS comparison: S-5001 values merged into
// the result rows by worker, reference month and 13th-salary flag.
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"

namespace {
double Valor(pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }
void Por(pl::TnClientDataSet& ds, const char* campo, double v) { ds.FieldByName(campo)->SetAsFloat(v); }
std::vector<pl::Variant> Chave(pl::TnClientDataSet& r, bool comInd13) {
  std::vector<pl::Variant> k = {r.FieldByName("CODIGOEMPRESA")->Value(), r.FieldByName("CODIGOESTAB")->Value(),
                                r.FieldByName("CPFFUNC")->Value(),
                                pl::Variant::FromDate(pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime()))};
  if (comInd13) k.push_back(pl::Variant(r.FieldByName("IND13")->AsInteger()));
  return k;
}
}  // namespace

void TnMoxORelatorioComparativoINSSESocial::PreencherContrato(pl::TnClientDataSet& res) {
  if (!FcdsINSSContratos) {
    FcdsINSSContratos = std::make_unique<pl::TnClientDataSet>();
    FcdsINSSContratos->AddField("CPFFUNC", pl::ftString, 14);
    FcdsINSSContratos->AddField("CODIGOFUNCCONTR", pl::ftInteger, 0);
    FcdsINSSContratos->AddField("NOMEFUNC", pl::ftString, 70);
    FcdsINSSContratos->AddField("CATEGESOCIAL", pl::ftInteger, 0);
    FcdsINSSContratos->CreateDataSet();
    FcdsINSSContratos->SetnLogChanges(false);
    FcdsINSSContratos->SetIndexFieldNames("CPFFUNC");
  }
  pl::TnClientDataSet& cache = *FcdsINSSContratos;
  const std::string cpf = res.FieldByName("CPFFUNC")->AsString();
  if (!cache.FindKey({pl::Variant(cpf)})) {
    cache.Append();
    cache.FieldByName("CPFFUNC")->SetAsString(cpf);
    if (FCursorPessoas && FCursorPessoas->FindKey({res.FieldByName("CODIGOEMPRESA")->Value(), pl::Variant(cpf)})) {
      const int categoria = [&] {
        try {
          return pl::StrToInt(pl::Trim(FCursorPessoas->FieldByName("CATEGESOCIAL")->AsString()));
        } catch (...) {
          cache.Cancel();
          res.Cancel();
          throw;
        }
      }();
      cache.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(FCursorPessoas->FieldByName("CODIGO")->AsInteger());
      cache.FieldByName("NOMEFUNC")->SetAsString(FCursorPessoas->FieldByName("NOME")->AsString());
      // The category is stored as text; one that is not a number ends the run
      // and leaves no half-written row.
      cache.FieldByName("CATEGESOCIAL")->SetAsInteger(categoria);
    }
    cache.Post();
  }
  res.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(cache.FieldByName("CODIGOFUNCCONTR")->AsInteger());
  res.FieldByName("NOMEFUNC")->SetAsString(cache.FieldByName("NOMEFUNC")->AsString());
  res.FieldByName("CATEGESOCIAL")->SetAsInteger(cache.FieldByName("CATEGESOCIAL")->AsInteger());
}

void TnMoxORelatorioComparativoINSSESocial::LocalizarLinhaeSocial(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  if (res.FindKey(Chave(r, true))) {
    res.Edit();
    return;
  }
  res.Append();
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CPFFUNC", "IND13"})
    res.FieldByName(c)->SetValue(r.FieldByName(c)->Value());
  res.FieldByName("COMPETREF")->SetValue(pl::Variant::FromDate(pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime())));
  int processado = 0;
  if (FCursorTransacoes &&
      FCursorTransacoes->FindKey({r.FieldByName("CODIGOEMPRESA")->Value(), r.FieldByName("CPFFUNC")->Value(),
                                  pl::Variant::FromDate(pl::StartOfTheMonth(FParamCompet)),
                                  pl::Variant(FParamIndApuracao)}))
    processado = FCursorTransacoes->FieldByName("ORIGEMDADO")->AsInteger() == 4 ? 2 : 1;
  res.FieldByName("PROCESSADO")->SetAsInteger(processado);
  for (const char* c : {"BASEEMPRESAESOCIAL", "VALORINSSESOCIAL", "VALOREMPRESAESOCIAL"}) Por(res, c, 0);
  PreencherContrato(res);
}

namespace {
// The lotação of the return must be a whole number; another ends the run.
int Lotacao(pl::TnClientDataSet& r) { return pl::StrToInt(pl::Trim(r.FieldByName("CODLOTACAO")->AsString())); }
}  // namespace

void TnMoxORelatorioComparativoINSSESocial::CopiarIndicadores(pl::TnClientDataSet& res, pl::TnClientDataSet& r) {
  res.FieldByName("CODIGOLOTACAO")->SetAsInteger(Lotacao(r));
  for (const char* c : {"INDAPURACAO", "INDRETIF", "INDSIMPLES"})
    res.FieldByName(c)->SetValue(r.FieldByName(c)->Value());
}

void TnMoxORelatorioComparativoINSSESocial::ProcessareSocialDissidio(pl::TnClientDataSet& res,
                                                                    pl::TnClientDataSet& cur) {
  const pl::TDateTime compet = pl::StartOfTheMonth(FParamCompet);
  for (cur.First(); !cur.Eof(); cur.Next()) {
    const TnTipoValor tipo = TipoValorDoCodigo(cur.FieldByName("TPVALOR")->AsInteger());
    Lotacao(cur);
    LocalizarLinhaeSocial(res, cur);
    CopiarIndicadores(res, cur);
    const double valor = Valor(cur, "VALOR");
    const double base = Valor(res, "BASEEMPRESAESOCIAL") + BaseEmpresaDoTipo(tipo, valor);
    const double empresa = Valor(res, "VALOREMPRESAESOCIAL") + AdicionalAposentadoriaDoTipo(tipo, valor);
    const double segurado =
        Valor(res, "VALORINSSESOCIAL") +
        ValorSegurado(tipo, res.FieldByName("TEMFOLHADIFERENCA")->AsInteger() == 1,
                      pl::DateOf(res.FieldByName("COMPETREF")->AsDateTime()) == compet,
                      res.FieldByName("IND13")->AsInteger() == 0, valor, Valor(cur, "VRCPSEG"));
    Por(res, "BASEEMPRESAESOCIAL", TruncarValor(base));
    Por(res, "VALOREMPRESAESOCIAL", TruncarValor(empresa));
    Por(res, "VALORINSSESOCIAL", TruncarValor(segurado));
    res.Post();
  }
}

void TnMoxORelatorioComparativoINSSESocial::ProcessareSocialMensal(pl::TnClientDataSet& res,
                                                                  pl::TnClientDataSet& cur) {
  for (cur.First(); !cur.Eof(); cur.Next()) {
    const TnTipoValor tipo = TipoValorDoCodigo(cur.FieldByName("TPVALOR")->AsInteger());
    if (FCursorINSSeSocialDissidio && FCursorINSSeSocialDissidio->FindKey(Chave(cur, false))) continue;
    Lotacao(cur);
    LocalizarLinhaeSocial(res, cur);
    CopiarIndicadores(res, cur);
    const double valor = Valor(cur, "VALOR");
    Por(res, "BASEEMPRESAESOCIAL", TruncarValor(Valor(res, "BASEEMPRESAESOCIAL") + BaseEmpresaDoTipo(tipo, valor)));
    Por(res, "VALOREMPRESAESOCIAL",
        TruncarValor(Valor(res, "VALOREMPRESAESOCIAL") + AdicionalAposentadoriaDoTipo(tipo, valor)));
    const bool mensal = res.FieldByName("IND13")->AsInteger() == 0;
    const bool segurado13Vazio = !mensal && Valor(res, "VALORINSSESOCIAL") == 0;
    if (mensal && Valor(res, "VALORINSSESOCIAL") == 0) Por(res, "VALORINSSESOCIAL", Valor(cur, "VRCPSEG"));
    res.Post();
    if (segurado13Vazio) {
      std::vector<pl::Variant> k = Chave(cur, false);
      k.push_back(pl::Variant(0));
      if (res.FindKey(k)) {
        res.Edit();
        Por(res, "VALORINSSESOCIAL", Valor(cur, "VRCPSEG"));
        res.Post();
      }
    }
  }
}
