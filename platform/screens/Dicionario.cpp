#include "platform/screens/Dicionario.h"

#include <map>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

namespace {

TnDefinicaoCampo Def(std::string nome, TnTipoValor tipo, std::string caption = {}, int tamanho = 0,
                     std::string opcoes = {}) {
  TnDefinicaoCampo d;
  d.Nome = std::move(nome);
  d.Tipo = tipo;
  d.Caption = std::move(caption);
  d.Tamanho = tamanho;
  d.Opcoes = std::move(opcoes);
  return d;
}

TnDefinicaoCampo Selecao(std::string nome, std::string caption, std::string tabela, std::string chave,
                         std::string descricao) {
  TnDefinicaoCampo d = Def(std::move(nome), TnTipoValor::Intervalo, std::move(caption));
  d.TabelaLookup = std::move(tabela);
  d.CampoChaveLookup = std::move(chave);
  d.CampoDescricaoLookup = std::move(descricao);
  return d;
}

// A selection of hierarchical text codes: "01" also takes "01.02".
TnDefinicaoCampo Hierarquica(TnDefinicaoCampo d) {
  d.TipoInclusao = 2;
  return d;
}

TnDefinicaoCampo ComConsulta(TnDefinicaoCampo d, std::string consulta) {
  d.ConsultaLookup = std::move(consulta);
  return d;
}

}  // namespace

TnDicionarioDados::TnDicionarioDados() {
  const std::string simNao = "Sim=1;Não=0;";
  for (auto& d : {
           Def("DICDATA", TnTipoValor::Data, "Data"),
           Def("DICDATAMESANO", TnTipoValor::MesAno, "Competência"),
           Def("DICDATAEFEITOSAL", TnTipoValor::Data, "Data Efeito"),
           Def("DICANO", TnTipoValor::Inteiro, "Ano", 4),
           Def("DICSIMNAO", TnTipoValor::Opcao, "", 0, simNao),
           Def("DICSIMNAOINT", TnTipoValor::Opcao, "", 0, simNao),
           Def("DICSELECIONADO", TnTipoValor::Inteiro),
           Def("DICDIRETORIO", TnTipoValor::Texto, "Diretório"),
           Def("DICDIRETORIOABRIR", TnTipoValor::Texto, "Diretório"),
           Def("DICARQUIVOABRIR", TnTipoValor::Texto, "Arquivo"),
           Def("DICVALOR", TnTipoValor::Decimal, "Valor"),
           Def("DICVALOR4", TnTipoValor::Decimal, "Valor"),
           Def("DICPERCENTUAL", TnTipoValor::Decimal, "Percentual"),
           Def("DICNUMERICO", TnTipoValor::Decimal),
           Def("DICQTDHORA", TnTipoValor::Decimal, "Horas"),
           Def("DICINTEGER", TnTipoValor::Inteiro),
           Def("DICINTERGER", TnTipoValor::Inteiro),
           Def("DICINTEIRO2", TnTipoValor::Inteiro, "", 2),
           Def("DICINTEIRO3", TnTipoValor::Inteiro, "", 3),
           Def("DICINTEIRO4", TnTipoValor::Inteiro, "", 4),
           Def("DICINTEIRO5", TnTipoValor::Inteiro, "", 5),
           Def("DICINTEIRO6", TnTipoValor::Inteiro, "", 6),
           Def("DICHORA", TnTipoValor::Texto, "Hora", 5),
           Def("DICTEXTO", TnTipoValor::Texto),
           Def("DICSTR10", TnTipoValor::Texto, "", 10),
           Def("DICSTR30", TnTipoValor::Texto, "", 30),
           Def("DICSTR50", TnTipoValor::Texto, "", 50),
           Def("DICSTR60", TnTipoValor::Texto, "", 60),
           Def("DICSTR100", TnTipoValor::Texto, "", 100),
           Selecao("CodigoEmpresa", "Empresas", "EMPRESA", "CODIGOEMPRESA", "NOMEEMPRESA"),
           Selecao("DICCODIGOEMPRESAORIG", "Empresa Origem", "EMPRESA", "CODIGOEMPRESA", "NOMEEMPRESA"),
           Selecao("DICCODIGOEMPRESADEST", "Empresa Destino", "EMPRESA", "CODIGOEMPRESA", "NOMEEMPRESA"),
           ComConsulta(Def("CodigoFuncContr", TnTipoValor::Intervalo, "Funcionários"), "nmoxDCFuncionario"),
           ComConsulta(Def("DICCODIGOFUNCS", TnTipoValor::Intervalo, "Funcionários"), "nmoxDCFuncionario"),
           Def("CodigoEstab", TnTipoValor::Intervalo, "Estabelecimentos"),
           // The web's selections of establishments and organogram
           // classifications, picked from their tables (the screen
           // restricts the rows to its companies).
           Selecao("DICCODIGOESTABS", "Estabelecimentos", "ESTAB", "CODIGOESTAB", "NOMEESTAB"),
           Hierarquica(
               Selecao("DICCLASSIFORGANS", "Organogramas", "ORGANOGRAMA", "CLASSIFORGAN", "DESCRORGAN")),
           Def("DICCODIGOESTABORIG", TnTipoValor::Inteiro, "Estabelecimento Origem"),
           Def("DICCODIGOESTABDEST", TnTipoValor::Inteiro, "Estabelecimento Destino"),
           ComConsulta(Def("CodigoPerCalculo", TnTipoValor::Inteiro, "Período de Cálculo"),
                       "nmoxDCPeriodoCalculo"),
           // A selection of event codes, picked from the events' look-up.
           ComConsulta(Def("CodigoEventoMenor", TnTipoValor::Intervalo, "Eventos"), "nMoxDCEvento"),
           // A contract picked from the contracts' look-up (the record
           // sheet's contract); the item keeps its own kind of value and caption.
           ComConsulta(Def("CodigoFuncContrDest", TnTipoValor::Auto), "TnMoxDCFuncContrato"),
           Def("CodigoGrupoProc", TnTipoValor::Inteiro, "Grupo de Processamento"),
           // Captions only, for the items that name these types and give no
           // caption of their own; the item keeps its own kind of value.
           Def("CODIGOCENTROCUSTO", TnTipoValor::Auto, "Centro de Custo"),
           Def("CODIGOEVENTO", TnTipoValor::Auto, "Evento"),
           Def("CODIGOSINDDISSIDIOEMP", TnTipoValor::Auto, "Código Dissídio"),
           Def("CODIGOCARGO", TnTipoValor::Auto, "Cargo"),
           // A selection of classifications is of hierarchical text codes.
           Hierarquica(Def("CLASSIFORGAN", TnTipoValor::Auto, "Classif. Organ.")),
           Def("CODIGOSEGURO", TnTipoValor::Auto, "Codigo Seguro"),
           Def("CODIGOMOTIVO", TnTipoValor::Auto, "Motivo"),
           Def("DATAINICIAL", TnTipoValor::Auto, "Data Inicial"),
           Def("DATAFINAL", TnTipoValor::Auto, "Data Final"),
           Def("CODIGOOUTEMP", TnTipoValor::Auto, "Outra Empresa"),
           Def("CODIGOOUTEMPEMP", TnTipoValor::Auto, "Outra Empresa"),
           Def("CODIGOSIND", TnTipoValor::Auto, "Sindicato"),
           Def("CODIGOPROFTIPOAULA", TnTipoValor::Auto, "Tipo Aula"),
           Def("CODIGOLOCALCTB", TnTipoValor::Auto, "Local Contábil"),
           Def("SIGLAESTADO", TnTipoValor::Auto, "Sigla do Estado/País"),
           Def("CODIGOMUNIC", TnTipoValor::Auto, "Código do Município"),
           Def("CODIGOTIPOLOGRAD", TnTipoValor::Auto, "Tipo Logradouro"),
           Def("TIPOCONTRATO_CODIGOTIPOCONTR", TnTipoValor::Auto, "Tipos Contratos"),
           Def("CODIGOTERC", TnTipoValor::Auto, "Terceiro"),
           Def("CODIGOESOCIALTRANSACAO", TnTipoValor::Auto, "Código da Transação"),
       })
    Registrar(d);
}

void TnDicionarioDados::Registrar(TnDefinicaoCampo def) {
  def.Nome = Trim(def.Nome);
  if (def.Nome.empty()) throw Exception("Definição do dicionário sem nome.");
  for (const std::string* id : {&def.TabelaLookup, &def.CampoChaveLookup, &def.CampoDescricaoLookup})
    if (!id->empty()) ValidarIdentificadorSQL(*id);
  for (auto& d : defs_)
    if (SameText(d.Nome, def.Nome)) {
      d = std::move(def);
      return;
    }
  defs_.push_back(std::move(def));
}

const TnDefinicaoCampo* TnDicionarioDados::Buscar(std::string_view nome) const {
  const std::string n = Trim(nome);
  for (const auto& d : defs_)
    if (SameText(d.Nome, n)) return &d;
  return nullptr;
}

std::vector<std::string> TnDicionarioDados::Nomes() const {
  std::vector<std::string> r;
  for (const auto& d : defs_) r.push_back(d.Nome);
  return r;
}

TnDicionarioDados& DicionarioDados() {
  static TnDicionarioDados dic;
  return dic;
}

const TnDefinicaoCampo* PegarDefinicao(std::string_view campo) { return DicionarioDados().Buscar(campo); }

void Dicionario(TnClientDataSet& ds) {
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TField* f = ds.Fields(i);
    const TnDefinicaoCampo* d = PegarDefinicao(f->FieldName());
    if (d && d->Tipo != TnTipoValor::Auto && !d->Caption.empty()) f->DisplayLabel = d->Caption;
  }
}

namespace {
const TnDefinicaoCampo* DefinicaoLookup(std::string_view campo, const std::vector<TnDefinicaoCampo>& proprias) {
  for (const TnDefinicaoCampo& d : proprias)
    if (SameText(d.Nome, campo)) return &d;
  return PegarDefinicao(campo);
}
}  // namespace

std::string FindLookupResultField(const TnClientDataSet& ds, std::string_view campoChave,
                                  const std::vector<TnDefinicaoCampo>& proprias) {
  const TnDefinicaoCampo* d = DefinicaoLookup(campoChave, proprias);
  if (!d || !d->TemLookup() || d->CampoDescricaoLookup.empty() || !ds.FindField(d->CampoDescricaoLookup)) return {};
  return ds.FindField(d->CampoDescricaoLookup)->FieldName();
}

std::unique_ptr<TnClientDataSet> AddFieldLookup(TnClientDataSet& ds) { return AddFieldLookup(ds, {}); }

std::unique_ptr<TnClientDataSet> AddFieldLookup(TnClientDataSet& ds, const std::vector<TnDefinicaoCampo>& proprias) {
  struct Ligacao {
    int campo;
    const TnDefinicaoCampo* def;
    std::map<std::string, Variant> cache;
  };
  std::vector<Ligacao> ligacoes;
  auto copia = std::make_unique<TnClientDataSet>(ds.Name());
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TField* f = ds.Fields(i);
    copia->AddField(f->FieldName(), f->DataType(), f->Size());
  }
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnDefinicaoCampo* d = DefinicaoLookup(ds.Fields(i)->FieldName(), proprias);
    if (!d || !d->TemLookup() || d->CampoDescricaoLookup.empty()) continue;
    if (copia->FindField(d->CampoDescricaoLookup)) continue;
    copia->AddField(d->CampoDescricaoLookup, ftString, 200);
    ligacoes.push_back({i, d, {}});
  }
  copia->CreateDataSet();
  TnDMConexao* con = nDMConexao();
  const int recno = ds.RecNo();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    copia->Append();
    for (int i = 0; i < ds.FieldCount(); ++i) copia->Fields(i)->SetValue(ds.Fields(i)->AsVariant());
    for (Ligacao& l : ligacoes) {
      const Variant chave = ds.Fields(l.campo)->AsVariant();
      if (chave.IsClear() || !con) continue;
      const std::string k = VarToStr(chave);
      auto it = l.cache.find(k);
      if (it == l.cache.end()) {
        auto r = ExecutarSQL("SELECT " + l.def->CampoDescricaoLookup + " FROM " + l.def->TabelaLookup + " WHERE " +
                                 l.def->CampoChaveLookup + " = :CHAVE",
                             chave);
        it = l.cache.emplace(k, (r && !r->IsEmpty()) ? r->Fields(0)->AsVariant() : Variant::Null()).first;
      }
      copia->FieldByName(l.def->CampoDescricaoLookup)->SetValue(it->second);
    }
    copia->Post();
  }
  if (recno > 0) ds.SetRecNo(recno);
  copia->First();
  return copia;
}

}  // namespace pl
