/*
 * Turns one staged accident report into the values of a FUNCCATSST row. PreencherFuncCatSST drives
 * the work: it writes column after column, calling the numbering rules, the hour and indicator
 * conversions and the code look-ups as it goes. The look-ups read through the shared SQL dataset,
 * and those with numeric codes go through Codigo, which answers 0 for no result. The physician
 * look-up is the one that can also write, adding a row to CORPOCLINICO. The caller has to append
 * the row beforehand and post it afterwards.
 */
#include "staffdesk/esocialimport/persistence/nMoxRegrasCatImpXML.h"

#include <cmath>
#include <functional>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/esocialimport/persistence/nMoxDMCatSSTImportacao.h"

namespace staffdesk {

namespace {

// A null value, a text that is no number and a failed conversion all become 0, so callers have one
// value to test for "not found".
int CodigoOuZero(const pl::Variant& v) {
  if (v.IsClear()) return 0;
  try {
    return pl::VarToIntDef(v, 0);
  } catch (const std::exception&) {
    return 0;
  }
}

int Codigo(const char* tabela, const char* coluna, const std::string& condicao) {
  return CodigoOuZero(pl::nDMSQLDataSet().PegarValorCampo(tabela, coluna, condicao));
}

// The postal-code mask 99999-999 of eight digits; other texts as their digits.
std::string MascaraCep(const std::string& cep) {
  const std::string d = pl::LimparStrToInteger(cep);
  return d.size() == 8 ? d.substr(0, 5) + "-" + d.substr(5) : d;
}

// The time of day is cut off before the date becomes SQL: 45000.75 is written as day 45000.
// Reports of one day are therefore compared by date alone.
std::string Data(pl::TDateTime d) { return pl::DataParaSQL(std::floor(d)); }

// The condition shared by the accident number and the sequence. Both have to select the same
// reports, or a sequence would be counted under another set of rows than its number.
std::string CondicaoContratoData(int empresa, int contrato, pl::TDateTime data) {
  return " CODIGOEMPRESA =      " + pl::InteiroParaSQL(empresa) + " AND CODIGOFUNCCONTR =" +
         pl::InteiroParaSQL(contrato) + " AND DATACAT =        " + Data(data);
}

// The inscription as a CNPJ, and as its bare digits: the registrations keep
// either form.
std::string CondicaoCNPJ(const std::string& nrInsc) {
  const std::string formatado = pl::FormatarInscrFederal(1, nrInsc);
  const std::string digitos = pl::LimparStrToInteger(nrInsc);
  return "INSCRFEDERAL IN (" + pl::ValorParaSQL(pl::Variant(formatado)) + ", " +
         pl::ValorParaSQL(pl::Variant(digitos)) + ")";
}

// Creates a registered module by class name and frees it in any case.
template <class T>
class TnDMCriado {
 public:
  explicit TnDMCriado(const char* classe) {
    componente_ = pl::CriarDMNovo(classe);
    dm = dynamic_cast<T*>(componente_);
    // The destructor does not run when a constructor throws, so the module has to be destroyed
    // here before the exception leaves.
    if (!dm) {
      pl::DestruirDMDefinitivo(componente_);
      throw pl::Exception("A classe \"" + std::string(classe) + "\" não é do tipo esperado.");
    }
  }
  ~TnDMCriado() {
    if (componente_) pl::DestruirDMDefinitivo(componente_);
  }
  // Copying is ruled out because two owners would destroy the same module twice.
  TnDMCriado(const TnDMCriado&) = delete;
  TnDMCriado& operator=(const TnDMCriado&) = delete;
  T* dm = nullptr;

 private:
  pl::TnComponent* componente_ = nullptr;
};

}  // namespace

// For example "0830" gives 8 x 60 + 30 = 510. The minutes are taken from the third character on,
// so the text must come without a separator.
int TnMoxRegrasCatImpXML::HoraParaMinutos(const std::string& hora) {
  return pl::StrToInt(hora.substr(0, 2)) * 60 + pl::StrToInt(hora.size() > 2 ? hora.substr(2, 2) : std::string());
}

std::string TnMoxRegrasCatImpXML::SimNaoParaIndicador(const std::string& valor) { return valor == "S" ? "1" : "0"; }

int TnMoxRegrasCatImpXML::PegarNumeroAcidente(int empresa, int contrato, pl::TDateTime dataAcidente, int tipoCat) {
  // MAX over no rows is null, which Codigo turns into 0. With a highest number of 2, type 1 gets 3
  // and the other types stay on 2; with no earlier report, type 1 gets 1 and the others 0.
  const int maior = Codigo("FUNCCATSST", "MAX(NUMEROACIDENTE)", CondicaoContratoData(empresa, contrato, dataAcidente));
  return tipoCat == 1 ? maior + 1 : maior;
}

int TnMoxRegrasCatImpXML::PegarProximaSeq(int empresa, int contrato, pl::TDateTime dataAcidente, int numeroAcidente) {
  return static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente(
      "FUNCCATSST", "SEQ",
      CondicaoContratoData(empresa, contrato, dataAcidente) +
          " AND NUMEROACIDENTE = " + pl::InteiroParaSQL(numeroAcidente)));
}

int TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa(const std::string& nrInsc) {
  // An empty inscription names no company (not one registered without one).
  if (pl::LimparStrToInteger(nrInsc).empty()) return 0;
  return Codigo("OUTRAEMPRESA", "CODIGOOUTEMP", CondicaoCNPJ(nrInsc));
}

int TnMoxRegrasCatImpXML::PegarCodigoEstabAcidente(const std::string& nrInsc) {
  if (pl::LimparStrToInteger(nrInsc).empty()) return 0;
  return Codigo("ESTAB", "CODIGOESTAB", CondicaoCNPJ(nrInsc));
}

// The key searched is also the column returned, so this tells whether the code exists: the result
// is the given code, or 0 when the table lacks it. The look-ups of body part, causing agent and
// injury nature work the same way.
int TnMoxRegrasCatImpXML::PegarCodigoSituacaoGeradora(int codigo) {
  return Codigo("CATSITGERADORA", "CODIGOSITUACAO", "CODIGOSITUACAO= " + pl::InteiroParaSQL(codigo));
}

int TnMoxRegrasCatImpXML::PegarCodigoTipoLogradouro(const std::string& sigla) {
  return Codigo("TIPOLOGRADOURO", "CODIGOTIPOLOGR", "SIGLA= " + pl::ValorParaSQL(pl::Variant(sigla)));
}

int TnMoxRegrasCatImpXML::PegarCodigoParteAtingida(int codigo) {
  return Codigo("PARTECORPOATINGIDA", "CODIGOPARTEATINGIDA", "CODIGOPARTEATINGIDA= " + pl::InteiroParaSQL(codigo));
}

int TnMoxRegrasCatImpXML::PegarCodigoAgenteCausador(int codigo) {
  return Codigo("AGENTECAUSADORACIDTRAB", "CODIGOAGENTECAUSADOR",
                "CODIGOAGENTECAUSADOR= " + pl::InteiroParaSQL(codigo));
}

int TnMoxRegrasCatImpXML::PegarCodigoNaturezaLesao(int codigo) {
  return Codigo("NATUREZALESAOSST", "CODIGOSITUACAO", " CODIGOSITUACAO= " + pl::InteiroParaSQL(codigo));
}

std::string TnMoxRegrasCatImpXML::PegarCodigoCID(const std::string& codigo) {
  // The CID is a text code, so it does not go through Codigo, which would turn it into 0.
  const pl::Variant v =
      pl::nDMSQLDataSet().PegarValorCampo("CID", "CODIGOCID", "CODIGOCID= " + pl::ValorParaSQL(pl::Variant(codigo)));
  return v.IsClear() ? std::string() : pl::VarToStr(v);
}

int TnMoxRegrasCatImpXML::PegarCodigoCorpoClinico(const std::string& nroc, const std::string& nome, int orgaoClasse,
                                                  const std::string& ufOrgaoClasse) {
  // The registration number alone decides the match; name, council and state are used only when a
  // new row is written.
  const int achado = Codigo("CORPOCLINICO", "CODIGOCORPOCLINICO",
                            "INSCRICAOORGAOCLASSE = " + pl::ValorParaSQL(pl::Variant(nroc)));
  if (achado != 0) return achado;
  const int codigo =
      static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente("CORPOCLINICO", "CODIGOCORPOCLINICO", ""));
  TnDMCriado<TnMoxDMCorpoClinico> corpo("TnMoxDMCorpoClinico");
  corpo.dm->SetImportacao(true);
  // A condition that no row meets opens the dataset empty but with its fields, ready for the
  // Append.
  corpo.dm->Abrir("1 = 0");
  pl::TnClientDataSet& ds = corpo.dm->cdsPrincipal();
  corpo.dm->Append();
  ds.FieldByName("CODIGOCORPOCLINICO")->SetAsInteger(codigo);
  ds.FieldByName("NOME")->SetAsString(nome);
  ds.FieldByName("ORGAOCLASSE")->SetAsInteger(orgaoClasse);
  ds.FieldByName("INSCRICAOORGAOCLASSE")->SetAsString(nroc);
  ds.FieldByName("UFORGAOCLASSE")->SetAsString(ufOrgaoClasse);
  corpo.dm->Post();
  // A physician that did not reach the table would leave the CAT pointing
  // at nobody.
  if (corpo.dm->ApplyUpdates(-1) > 0) throw pl::Exception(corpo.dm->UltimoErro());
  return codigo;
}

void TnMoxRegrasCatImpXML::PreencherFuncCatSST(pl::TnClientDataSet& cat, const pl::TnClientDataSet& linha,
                                               int codigoOutraEmpresa, int codigoAgenteCausador,
                                               std::string& coluna) {
  auto valor = [&](const char* n) { return linha.FieldByName(n)->AsVariant(); };
  auto texto = [&](const char* n) { return linha.FieldByName(n)->AsString(); };
  auto inteiro = [&](const char* n) { return linha.FieldByName(n)->AsInteger(); };
  // The value comes as a function so that it is computed after the column name is stored. A
  // failure inside a conversion or look-up is then reported under its own column; with plain
  // arguments it would be reported under the column before.
  auto gravar = [&](const char* n, const std::function<pl::Variant()>& v) {
    coluna = n;
    cat.FieldByName(n)->SetValue(v());
  };
  const int empresa = inteiro("CODIGOEMPRESA"), contrato = inteiro("CODIGOFUNCCONTR");
  const pl::TDateTime dataAcidente = linha.FieldByName("DTACID")->AsDateTime();
  const int tipoAcidente = inteiro("TPACID"), tipoCat = inteiro("TPCAT");
  // Type 2 is treated as a disease, and this flag chooses between the paired columns for accidents
  // and diseases below.
  const bool doenca = tipoAcidente == 2;

  gravar("CODIGOEMPRESA", [&] { return pl::Variant(empresa); });
  gravar("CODIGOFUNCCONTR", [&] { return pl::Variant(contrato); });
  gravar("DATACAT", [&] { return valor("DTACID"); });
  gravar("NUMEROACIDENTE",
         [&] { return pl::Variant(PegarNumeroAcidente(empresa, contrato, dataAcidente, tipoCat)); });
  // The accident number is computed again instead of being read back from the row. Both calls give
  // the same number because this row has not reached the table yet.
  gravar("SEQ", [&] {
    return pl::Variant(
        PegarProximaSeq(empresa, contrato, dataAcidente, PegarNumeroAcidente(empresa, contrato, dataAcidente, tipoCat)));
  });
  gravar("TIPOCAT", [&] { return valor("TPCAT"); });
  gravar("TIPOACID", [&] { return valor("TPACID"); });
  gravar("DATAAFAST", [&] { return valor("DTACID"); });
  // For a disease both hour texts are left unread and 0 is stored, so an empty hour does not raise
  // there. For the other types each text must convert.
  gravar("HORAAFAST", [&] { return pl::Variant(doenca ? 0 : HoraParaMinutos(texto("HRACID"))); });
  gravar("HORAATEACIDTRAB", [&] { return pl::Variant(doenca ? 0 : HoraParaMinutos(texto("HRSTRABANTESACID"))); });
  gravar("ULTIMODIATRAB", [&] { return valor("ULTDIATRAB"); });
  const std::string obito = SimNaoParaIndicador(texto("INDCATOBITO"));
  gravar("HOUVEOBITO", [&] { return pl::Variant(obito); });
  // The date of death is copied only when the indicator came out as "1"; otherwise the column is
  // null, whatever the staged row holds.
  gravar("DATAOBITO", [&] { return obito == "1" ? valor("DTOBITO") : pl::Variant::Null(); });
  gravar("REGISTPOLIC", [&] { return pl::Variant(SimNaoParaIndicador(texto("INDCOMUNPOLICIA"))); });
  // One staged code feeds two columns, and just one of them is filled: type 2 goes to
  // SITGERADORADOEN, every other type goes here, and the opposite column is set to null.
  gravar("SITGERADORAACID", [&] {
    return doenca ? pl::Variant::Null() : pl::Variant(PegarCodigoSituacaoGeradora(inteiro("CODSITGERADORA")));
  });
  gravar("SITGERADORADOEN", [&] {
    return doenca ? pl::Variant(PegarCodigoSituacaoGeradora(inteiro("CODSITGERADORA"))) : pl::Variant::Null();
  });
  gravar("PARTEATINGIDA", [&] { return pl::Variant(PegarCodigoParteAtingida(inteiro("CODPARTEATING"))); });
  gravar("LATERALIDADE", [&] { return valor("LATERALIDADE"); });
  gravar("AGENCAUSADORDOEN", [&] {
    return doenca ? pl::Variant(PegarCodigoSituacaoGeradora(inteiro("CODSITGERADORA"))) : pl::Variant::Null();
  });
  gravar("INICIATCAT", [&] { return valor("INICIATCAT"); });
  gravar("OBSCAT", [&] { return valor("OBSCAT"); });
  const int local = inteiro("TPLOCAL");
  gravar("LOCALACID", [&] { return valor("TPLOCAL"); });
  // The other company's code is stored only for place type 3, even if the caller found one for
  // another type.
  gravar("CODIGOOUTEMP", [&] { return local == 3 ? pl::Variant(codigoOutraEmpresa) : pl::Variant::Null(); });
  gravar("DESCRLOCALACID", [&] { return valor("DSCLOCAL"); });
  gravar("CODIGOTIPOLOGRAD", [&] { return pl::Variant(PegarCodigoTipoLogradouro(texto("TPLOGRAD"))); });
  gravar("ENDERECO", [&] { return valor("DSCLOGRAD"); });
  gravar("NUMERO", [&] { return valor("NRLOGRAD"); });
  gravar("COMPLEMENTO", [&] { return valor("COMPLEMENTO"); });
  gravar("BAIRRO", [&] { return valor("BAIRRO"); });
  gravar("CEP", [&] { return pl::Variant(MascaraCep(texto("CEP"))); });
  gravar("CODIGOMUNIC", [&] { return valor("CODMUNIC"); });
  gravar("SIGLAESTADO", [&] { return valor("UF"); });
  gravar("DATAATENDIMENTO", [&] { return valor("DTATENDIMENTO"); });
  // Unlike the accident hours, this one is converted for every accident type, so an empty text
  // raises here.
  gravar("HORAATENDIMENTO", [&] { return pl::Variant(HoraParaMinutos(texto("HRATENDIMENTO"))); });
  gravar("HOUVEINTERNACAO", [&] { return pl::Variant(SimNaoParaIndicador(texto("INDINTERNACAO"))); });
  gravar("AFASTTRATAMENTO", [&] { return pl::Variant(SimNaoParaIndicador(texto("INDAFAST"))); });
  gravar("DURACAOTRATAMENTO", [&] { return valor("DURTRAT"); });
  gravar("CODIGOLESAO", [&] { return pl::Variant(PegarCodigoNaturezaLesao(inteiro("DSCLESAO"))); });
  gravar("DESCRICAOCOMPLESAO", [&] { return valor("DSCCOMPLESAO"); });
  gravar("DIAGNOSTICOPROVAVEL", [&] { return valor("DIAGPROVAVEL"); });
  gravar("CODIGOCID", [&] { return pl::Variant(PegarCodigoCID(texto("CODCID"))); });
  gravar("OBSATESTADOMEDICO", [&] { return valor("OBSERVACAO"); });
  // This may add a physician to the clinical staff while the CAT row itself is still unposted.
  gravar("CODIGOCORPOCLINICO", [&] {
    return pl::Variant(PegarCodigoCorpoClinico(texto("NROC"), texto("NMEMIT"), inteiro("IDEOC"), texto("UFOC")));
  });
  gravar("ESTABACID", [&] { return pl::Variant(PegarCodigoEstabAcidente(texto("NRINSC"))); });
  gravar("HOUVEAFAST", [&] { return pl::Variant(SimNaoParaIndicador(texto("HOUVEAFAST"))); });
  // Only types 1 and 3 keep the causing agent passed by the caller; for any other type the column
  // is null.
  gravar("AGENCAUSADORACID", [&] {
    return tipoAcidente == 1 || tipoAcidente == 3 ? pl::Variant(codigoAgenteCausador) : pl::Variant::Null();
  });
}

}  // namespace staffdesk
